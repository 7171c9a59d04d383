#pragma once

#include <memory>

namespace Sprout {

class Classroom;
class CloudClassroomData;
class Teacher;

// Builds a classroom from its record, appends it to its teacher, then builds its students.
class ClassroomFactory {
public:
    static std::shared_ptr<Classroom> Create(const std::shared_ptr<CloudClassroomData>& record,
                                             const std::shared_ptr<Teacher>& teacher);
};

} // namespace Sprout
