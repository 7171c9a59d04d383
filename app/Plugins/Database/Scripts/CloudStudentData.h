#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"

namespace Sprout {

// A student document ("classrooms"/{code}/"students"/{id}), with its programme records.
class CloudStudentData : public CloudBaseData {
public:
    using CloudBaseData::CloudBaseData;

    std::vector<std::shared_ptr<CloudProgrammeData>> CloudProgrammesData;

    Cloud::DocumentReference CloudReference() const override;
};

} // namespace Sprout
