#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewController.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"
#include "app/Scripts/State.h"
#include "engine/Core/Event.h"

namespace Engine {
class Sprite;
}

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

// The teacher's home: the progress of the classroom on show, with the change and creation of
// classrooms and students from its navigation bar.
class DashboardState : public Sprout::State {
public:
    // Set by the template:
    DashboardView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;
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

private:
    void OnManageClassroomSelected();
    void OnClassroomStudentCreated();
    void ClassroomChanged(const std::shared_ptr<Sprout::Classroom>& classroom);
    void SetTitle(const std::string& argument);

    std::unique_ptr<ClassOverviewController> _classOverviewController;
    bool _hasAlreadyAppear = false;
};

} // namespace Sprout
