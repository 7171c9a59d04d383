#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudAppData.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"

namespace Sprout {

// The records of one load, handed to the game manager: each member holds the latest record of its
// kind, null when none is loaded.
struct CloudData {
    std::shared_ptr<Sprout::CloudTeacherData> CloudTeacherData;
    std::shared_ptr<Sprout::CloudClassroomData> CloudClassroomData;
    std::shared_ptr<Sprout::CloudStudentData> CloudStudentData;
    // Every classroom and every teacher; the back-office tools load them.
    std::vector<std::shared_ptr<Sprout::CloudClassroomData>> CloudClassroomDataList;
    // The running platform's application data; null when its document does not exist.
    std::shared_ptr<Sprout::CloudAppData> CloudAppData;
    std::vector<std::shared_ptr<Sprout::CloudTeacherData>> CloudTeacherDataList;
    // Why the load that this bundle ends could not complete (a read faulted or the connection
    // dropped), in the store's words; empty when nothing failed. The records then hold what the
    // loader had before that load.
    std::string LoadError;
    // This bundle answers one of the two reads of the student stored on the device (their
    // classroom, then the student), not a sign-in or sign-out.
    bool AnswersStoredStudent = false;
};

} // namespace Sprout
