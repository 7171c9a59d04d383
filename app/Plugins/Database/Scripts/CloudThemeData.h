#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"

namespace Sprout {

// A theme offered to a student (.../"themes"/{theme id}), with its module records.
class CloudThemeData : public CloudBaseData {
public:
    using CloudBaseData::CloudBaseData;

    std::vector<std::shared_ptr<CloudModuleData>> CloudModulesData;

    Cloud::DocumentReference CloudReference() const override;
};

} // namespace Sprout
