#pragma once

#include <memory>

namespace Sprout {

class ModulesContainer;
class Student;
class StudentWrapper;

// One row of the class grid: the student's name cell and their chip row (none while the grid
// shows no programme, or when the student lacks the programme on show).
struct StudentUI {
    std::shared_ptr<Sprout::Student> Student;
    StudentWrapper* StudentName = nullptr;
    Sprout::ModulesContainer* ModulesContainer = nullptr;
};

} // namespace Sprout
