#pragma once

#include <memory>

#include "engine/Core/Event.h"

namespace Sprout {

class Student;

// The current student.
class StudentEventChannel {
public:
    Engine::Event<std::shared_ptr<Student>> OnStudentChanged;

    // Installs the student's gender suffix for the texts (none without a student), whether or not
    // anyone listens, then announces the student; null when the student signed out.
    void StudentChanged(const std::shared_ptr<Student>& student);
};

} // namespace Sprout
