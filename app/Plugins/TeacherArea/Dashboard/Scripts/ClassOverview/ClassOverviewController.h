#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Programmes/Scripts/Gender.h"
#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"

namespace Sprout {

class Classroom;
class ClassOverviewSubview;
class DatabaseListenerEventChannel;
class Module;
class Programme;
class Teacher;

// The class overview's logic: the classroom on show, its programmes and progress grid kept up to
// date with the students' devices, and the popups that change or create a classroom and create a
// student.
class ClassOverviewController : public SubviewController {
public:
    // Set by the dashboard:
    ClassOverviewSubview* View = nullptr;
    Sprout::DatabaseListenerEventChannel* DatabaseListenerEventChannel = nullptr;
    // The programmes of the classroom on show, made for its cycle.
    std::vector<std::shared_ptr<Programme>> Programmes;

    // Raised each time a classroom is put on show.
    Engine::Event<std::shared_ptr<Classroom>> OnClassroomChanged;

    void Initialize() override;
    // Shows the teacher's first classroom, or an empty list when they have none.
    void SetTeacher(const std::shared_ptr<Teacher>& teacher);
    void ClassroomChanged(const std::shared_ptr<Classroom>& classroom);
    // A classroom without students asks the teacher to add some.
    void ViewDidAppear();
    void ShowEmptyClassroomPopup();
    void OnChangeClassroomSelected();
    // The add-classroom form, showing the texts given.
    void AddClassroomSelected(const std::string& className, const std::string& classLevel);
    void OnAddStudentSelected() { OnAddStudentSelected("", ""); }
    // The add-student form, showing the texts given; nothing without a classroom on show.
    void OnAddStudentSelected(const std::string& name, const std::string& surname);
    // Writes the student's document under the classroom on show, builds the student with their
    // progress documents and lists them at their place.
    void CreateStudent(const std::string& name, const std::string& surname, Gender gender);
    // The student rows of the classroom on show, in name order.
    void CreateStudents();
    // The programme choices of the classroom on show; the first is chosen and its grid built.
    void CreateProgrammeChoices();
    // A student's device changed a module: the grid is rebuilt when it is on show.
    void OnModuleChanged(const std::shared_ptr<Module>& module);

    const std::shared_ptr<Classroom>& SelectedClassroom() const { return _selectedClassroom; }
    const std::shared_ptr<Programme>& SelectedProgramme() const { return _selectedProgramme; }

private:
    std::shared_ptr<Teacher> _teacher;
    std::shared_ptr<Classroom> _selectedClassroom;
    std::shared_ptr<Programme> _selectedProgramme;
};

} // namespace Sprout
