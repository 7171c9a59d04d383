#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"

namespace Sprout {

// A teacher document ("teachers"/{user id}), with the records of the teacher's classrooms.
class CloudTeacherData : public CloudBaseData {
public:
    using CloudBaseData::CloudBaseData;

    std::vector<std::shared_ptr<CloudClassroomData>> CloudClassroomsData;

    Cloud::DocumentReference CloudReference() const override;
};

} // namespace Sprout
