#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"

namespace Sprout {

// A classroom document ("classrooms"/{code}), with its student records. It is addressed by its
// code alone, whatever parent record it was given.
class CloudClassroomData : public CloudBaseData {
public:
    using CloudBaseData::CloudBaseData;

    std::vector<std::shared_ptr<CloudStudentData>> CloudStudentsData;

    Cloud::DocumentReference CloudReference() const override;
};

} // namespace Sprout
