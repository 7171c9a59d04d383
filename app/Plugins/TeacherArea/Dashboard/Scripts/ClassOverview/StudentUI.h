#pragma once

#include <memory>

namespace Sprout {

class Student;
class StudentWrapper;

// One row of the class grid.
struct StudentUI {
    std::shared_ptr<Sprout::Student> Student;
    StudentWrapper* StudentName = nullptr;
};

} // namespace Sprout
