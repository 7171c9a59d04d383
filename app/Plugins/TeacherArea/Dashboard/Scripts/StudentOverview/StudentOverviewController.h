#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Programmes/Scripts/Gender.h"
#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"

namespace Sprout {

class Student;
class StudentOverviewSubview;

// The student overview's logic: the student on show, and the popups that edit or delete them.
class StudentOverviewController : public SubviewController {
public:
    // Set by the dashboard:
    StudentOverviewSubview* View = nullptr;

    // Raised once the student's deletion has been issued.
    Engine::Event<std::shared_ptr<Sprout::Student>> OnStudentDeleted;

    void Initialize() override;
    void SetStudent(const std::shared_ptr<Sprout::Student>& student);
    // The edit popup, filled from the student.
    void OnEditStudentSelected();
    // Saves only what differs from the student.
    void ModifyStudent(const std::string& name, const std::string& surname, Gender gender);

    const std::shared_ptr<Sprout::Student>& Student() const { return _student; }

private:
    // The confirmation asked before a student without points is deleted.
    void ConfirmDeletion();

    std::shared_ptr<Sprout::Student> _student;
};

} // namespace Sprout
