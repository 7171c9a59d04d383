#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Sprout {

class CloudClassroomData;
class Student;
class Teacher;

// A classroom of a teacher and its students.
class Classroom {
public:
    // The five-character code students type, also the id of the classroom's document.
    std::string ID;
    std::string Name;
    // The class level chosen at creation; it decides the classroom's content.
    std::string Level;
    // The record the classroom was built from; the parent of new student records.
    std::shared_ptr<CloudClassroomData> CloudRecord;
    // In the order of the loaded records (sorted by name), then in creation order.
    std::vector<std::shared_ptr<Student>> Students;

    std::shared_ptr<Sprout::Teacher> Teacher() const { return _teacher.lock(); }
    void SetTeacher(const std::shared_ptr<Sprout::Teacher>& teacher) { _teacher = teacher; }

private:
    std::weak_ptr<Sprout::Teacher> _teacher;
};

} // namespace Sprout
