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

    // The class levels of each school cycle ("6 ème" with a space, unlike the cycle 4 names).
    static inline const std::vector<std::string> Cycle2Levels{"CP", "CE1", "CE2"};
    static inline const std::vector<std::string> Cycle3Levels{"CM1", "CM2", "6 ème"};
    static inline const std::vector<std::string> Cycle4Levels{"5ème", "4ème", "3ème"};

    // The class levels offered when a classroom is created, for the running edition.
    static std::vector<std::string> GetAllClassLevel();
    // 4 for a cycle 2 level (compared upper-cased), 16 for a cycle 4 level (compared exactly) and for
    // every classroom of the Teen edition, 8 for anything else.
    int GetCycleMask() const;

private:
    std::weak_ptr<Sprout::Teacher> _teacher;
};

} // namespace Sprout
