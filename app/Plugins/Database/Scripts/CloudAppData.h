#pragma once

#include <memory>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"

namespace Sprout {

// The application-data document of one platform ("appData"/{platform}).
class CloudAppData : public CloudBaseData {
public:
    using CloudBaseData::CloudBaseData;

    Cloud::DocumentReference CloudReference() const override;
};

} // namespace Sprout
