#pragma once

#include <memory>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"

namespace Sprout {

// A student's progress and answers in one module (.../"modules"/{module id}).
class CloudModuleData : public CloudBaseData {
public:
    using CloudBaseData::CloudBaseData;

    Cloud::DocumentReference CloudReference() const override;
};

} // namespace Sprout
