#pragma once

#include <functional>
#include <memory>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewController.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewController.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentOverview/StudentOverviewController.h"
#include "app/Scripts/State.h"
#include "engine/Core/Color.h"
#include "engine/Core/Event.h"

namespace Engine {
class Sprite;
}

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

class Module;
class ProgrammeOverview;
class Student;

// The teacher's home: the progress of the classroom on show, with the change and creation of
// classrooms and students from its navigation bar, and in its place a student's or a module's
// overview, the bar's left button then leading back.
class DashboardState : public Sprout::State {
public:
    // Set by the template:
    DashboardView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;
    std::shared_ptr<Engine::Sprite> _backSprite;
    Engine::Color32 _backSpriteColor;
    std::shared_ptr<Engine::Sprite> _manageClassroomSprite;
    std::shared_ptr<Engine::Sprite> _createStudentSprite;

    // The signed-in teacher, handed over by the teacher tab bar before each switch to the
    // dashboard; read at the first appearance only.
    std::shared_ptr<Sprout::Teacher> Teacher;
    // The classroom on show, set just before OnClassroomChanged.
    std::shared_ptr<Sprout::Classroom> Classroom;
    // Raised each time a classroom is put on show.
    Engine::Event<std::shared_ptr<Sprout::Classroom>> OnClassroomChanged;

    Sprout::View* View() const override { return _view; }
    void ViewWillAppear() override;
    void ViewDidAppear() override;
    void Initiliaze() override;

    ClassOverviewController* ClassOverview() const { return _classOverviewController.get(); }
    StudentOverviewController* StudentOverview() const { return _studentOverviewController.get(); }

    void ClassOverview_OnStudentSelected(const std::shared_ptr<Student>& student);
    void ClassOverview_OnModuleSelected(const std::shared_ptr<Module>& module);
    void StudentOverview_OnModuleSelected(const std::shared_ptr<Module>& module);
    void ModuleOverview_OnBack();
    // Back to the class grid, with the bar's classroom and add-student buttons.
    void DisplayClassOverview();
    void StudentOverview_OnStudentDeleted(const std::shared_ptr<Student>& student);

private:
    void OnManageClassroomSelected();
    void OnClassroomStudentCreated();
    void ClassroomChanged(const std::shared_ptr<Sprout::Classroom>& classroom);
    void SetTitle(const std::string& argument);
    // The module overview of that module's student, back leading to the student's overview.
    void ShowModuleOverview(const std::shared_ptr<Module>& module);
    // The bar's left button as a back button running the action.
    void SetBackButton(std::function<void()> action);
    // Shows the overviews flagged, hides the others.
    void ToggleSubviews(bool classOverview, bool studentOverview, bool moduleOverview);
    ProgrammeOverview* Grid() const;

    std::unique_ptr<ClassOverviewController> _classOverviewController;
    std::unique_ptr<StudentOverviewController> _studentOverviewController;
    std::unique_ptr<ModuleOverview::ModuleOverviewController> _moduleOverviewController;
    bool _hasAlreadyAppear = false;
};

} // namespace Sprout
