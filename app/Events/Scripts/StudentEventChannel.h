#pragma once

#include <memory>

#include "engine/Core/Event.h"

namespace Sprout {

class Student;

// The current student.
class StudentEventChannel {
public:
    Engine::Event<std::shared_ptr<Student>> OnStudentChanged;

    // Installs the student's gender suffix for the texts, whether or not anyone listens, then
    // announces the student.
    void StudentChanged(const std::shared_ptr<Student>& student);
};

} // namespace Sprout
