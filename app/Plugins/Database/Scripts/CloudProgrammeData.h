#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"
#include "app/Plugins/Database/Scripts/CloudThemeData.h"

namespace Sprout {

// A programme offered to a student (.../"programmes"/{programme id}), with its theme records.
class CloudProgrammeData : public CloudBaseData {
public:
    using CloudBaseData::CloudBaseData;

    std::vector<std::shared_ptr<CloudThemeData>> CloudThemesData;

    Cloud::DocumentReference CloudReference() const override;
};

} // namespace Sprout
