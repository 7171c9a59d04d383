#pragma once

#include <memory>

namespace Sprout {

class CloudTeacherData;
class Teacher;

// Builds a teacher and their classrooms from a teacher record.
class TeacherFactory {
public:
    static std::shared_ptr<Teacher> Create(const std::shared_ptr<CloudTeacherData>& record);
};

} // namespace Sprout
