#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Sprout {

class Classroom;
class CloudTeacherData;

// A teacher account and its classrooms. The people and progress tree is owned from the teacher
// down (children link back weakly): whoever uses a classroom, student or module keeps its teacher.
class Teacher {
public:
    // The authentication user id, also the id of the teacher's document.
    std::string ID;
    // The record the teacher was built from; the parent of new classroom records.
    std::shared_ptr<CloudTeacherData> CloudRecord;
    std::string Name;
    // Always lower-case.
    std::string Email;
    bool IsFirstTime = false;
    // In the order of the loaded records, then in creation order.
    std::vector<std::shared_ptr<Classroom>> Classrooms;

    void SetNewName(const std::string& value);
    void SetNewEmail(const std::string& value);
    // Writes the codes of every classroom, sorted.
    void SaveClassroomsToDatabase() const;
};

} // namespace Sprout
