/*
 * Runs the teacher's dashboard as three subviews, for the class, a student and a module, and shows
 * one of them at a time. Initialisation sets up the navigation bar, gives the controllers their
 * views and subscribes to their events; from then on selections drive the screen. Each move
 * between subviews changes the bar's left button together with what is visible. Going back climbs
 * one level, so a module leads to its student even when it was opened straight from the class
 * grid.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentOverview/StudentOverviewSubview.h"
#include "app/Scripts/Constants.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {
using AnalyticsPlugin::LogEvent;
using Tags = Constants::Tags;
constexpr const char* TitleKey = "dashboard_title";
// The title's argument while the teacher has no classroom.
constexpr const char* NoClassroom = "Vide";
} // namespace

void DashboardState::Initiliaze()
{
    State::Initiliaze();
    // After a refusal no controller exists, which is why the appearance methods below test for the
    // class controller before they use it.
    if (Engine::Guard::Refuses(!_view || !_navigationBar || !_eventChannels, *this, "the template left the view, bar or channels unset"))
        return;
    // The teacher screens read the masculine variants of the texts.
    Localization::UpdateGenderSuffix("_masc");
    _navigationBar->SetTitleKey(TitleKey, true);
    _navigationBar->SetLeftButtonOnClick([this] { OnManageClassroomSelected(); });
    _navigationBar->SetRigthButtonOnClick([this] { OnClassroomStudentCreated(); });
    _navigationBar->SetLeftButtonImage(_manageClassroomSprite);
    _navigationBar->SetRightButtonImage(_createStudentSprite);
    Engine::Log::Info("DashboardState Initiliaze start");
    _classOverviewController = std::make_unique<ClassOverviewController>();
    _classOverviewController->View = _view->_classOverviewSubview;
    // The controller gets the address of a channel inside the channels object, so that object must
    // outlive the controller.
    _classOverviewController->DatabaseListenerEventChannel = &_eventChannels->DatabaseListenerEventChannel;
    _studentOverviewController = std::make_unique<StudentOverviewController>();
    _studentOverviewController->View = _view->_studentOverviewSubview;
    _moduleOverviewController = std::make_unique<ModuleOverview::ModuleOverviewController>();
    _moduleOverviewController->View = _view->_moduleOverviewSubview;
    _moduleOverviewController->DatabaseListenerEventChannel = &_eventChannels->DatabaseListenerEventChannel;
    Engine::Log::Info("DashboardState Initiliaze views");
    if (ProgrammeOverview* grid = Grid()) {
        Listen(grid->OnStudentSelected, [this](const std::shared_ptr<Student>& student) { ClassOverview_OnStudentSelected(student); });
        Listen(grid->OnModuleSelected, [this](const std::shared_ptr<Module>& module) { ClassOverview_OnModuleSelected(module); });
    }
    Listen(_classOverviewController->OnClassroomChanged,
           [this](const std::shared_ptr<Sprout::Classroom>& classroom) { ClassroomChanged(classroom); });
    if (_view->_studentOverviewSubview)
        Listen(_view->_studentOverviewSubview->OnModuleSelected,
               [this](const std::shared_ptr<Module>& module) { StudentOverview_OnModuleSelected(module); });
    Listen(_studentOverviewController->OnStudentDeleted,
           [this](const std::shared_ptr<Student>& student) { StudentOverview_OnStudentDeleted(student); });
    // Initialising comes last: views, channels and listeners are in place by now, so an event
    // raised during these calls is not missed.
    _classOverviewController->Initialize();
    _studentOverviewController->Initialize();
    _moduleOverviewController->Initialize();
}

void DashboardState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestTeacher();
    if (!_classOverviewController)
        return;
    if (!_hasAlreadyAppear) {
        _hasAlreadyAppear = true;
        // The placeholder goes in before the teacher is set. If setting the teacher reports a
        // classroom, its title then replaces the placeholder; in the reverse order the placeholder
        // would overwrite it.
        SetTitle(NoClassroom);
        _classOverviewController->SetTeacher(Teacher);
        return;
    }
    // A teacher who had no classroom at the first appearance has one now (the first classroom of
    // a sign-up is made while the dashboard is already on show): it is put on show.
    if (!Classroom && Teacher && !Teacher->Classrooms.empty())
        _classOverviewController->SetTeacher(Teacher);
}

void DashboardState::ViewDidAppear()
{
    State::ViewDidAppear();
    if (_classOverviewController)
        _classOverviewController->ViewDidAppear();
}

// Null is ignored, so the title and the current classroom stay as they were.
void DashboardState::ClassroomChanged(const std::shared_ptr<Sprout::Classroom>& classroom)
{
    if (!classroom)
        return;
    // A classroom named "Blue" with the ID "42" gives the argument "Blue - [42]".
    SetTitle(classroom->Name + " - [" + classroom->ID + "]");
    // Stored before the event is raised, so handlers that read the state find the new classroom.
    Classroom = classroom;
    OnClassroomChanged.Raise(classroom);
}

void DashboardState::SetTitle(const std::string& argument)
{
    if (_navigationBar)
        _navigationBar->SetTitleKey(TitleKey, true, {argument});
}

// Null when the view, its class subview or the grid is missing, so callers test the result.
ProgrammeOverview* DashboardState::Grid() const
{
    return _view && _view->_classOverviewSubview ? _view->_classOverviewSubview->ProgrammeOverview() : nullptr;
}

void DashboardState::ClassOverview_OnStudentSelected(const std::shared_ptr<Student>& student)
{
    LogEvent::DashboardStateEvents().StudentSelected();
    _studentOverviewController->SetStudent(student);
    SetBackButton([this] { DisplayClassOverview(); });
    ToggleSubviews(false, true, false);
}

void DashboardState::ClassOverview_OnModuleSelected(const std::shared_ptr<Module>& module)
{
    if (!module)
        return;
    LogEvent::DashboardStateEvents().ModuleSelected(*module, Tags::Origin::CLASS_OVERVIEW);
    // The student screen is filled although the module screen is about to be shown. Back from the
    // module lands there, and without this call it would still hold whichever student was set
    // before.
    _studentOverviewController->SetStudent(module->Student());
    ShowModuleOverview(module);
}

// The student is already set on this path, since the module was picked on that student's own
// screen.
void DashboardState::StudentOverview_OnModuleSelected(const std::shared_ptr<Module>& module)
{
    if (!module)
        return;
    LogEvent::DashboardStateEvents().ModuleSelected(*module, Tags::Origin::STUDENT_OVERVIEW);
    ShowModuleOverview(module);
}

// The last step shared by both ways to a module. The callers log the selection themselves because
// only they know where it came from.
void DashboardState::ShowModuleOverview(const std::shared_ptr<Module>& module)
{
    if (_view->_moduleOverviewSubview)
        _view->_moduleOverviewSubview->SetModule(module);
    SetBackButton([this] { ModuleOverview_OnBack(); });
    ToggleSubviews(false, false, true);
}

// Opening the module replaced the back action, so the one leading to the class has to be set
// again. From the grid to a module, the first back shows the student and the second shows the
// class.
void DashboardState::ModuleOverview_OnBack()
{
    LogEvent::DashboardStateEvents().ModuleOverviewBackSelected();
    SetBackButton([this] { DisplayClassOverview(); });
    ToggleSubviews(false, true, false);
}

// Undoes the back button: the left button gets its class action and image again, and the right one
// is set with it.
void DashboardState::DisplayClassOverview()
{
    LogEvent::DashboardStateEvents().StudentOverviewBackSelected();
    _navigationBar->SetLeftButtonOnClick([this] { OnManageClassroomSelected(); });
    _navigationBar->SetLeftButtonImage(_manageClassroomSprite);
    _navigationBar->SetRigthButtonOnClick([this] { OnClassroomStudentCreated(); });
    _navigationBar->SetRightButtonImage(_createStudentSprite);
    ToggleSubviews(true, false, false);
}

// Takes the student out of the teacher's data first, then has the screen built again from that
// data, and ends on the class, as the student on show is gone.
void DashboardState::StudentOverview_OnStudentDeleted(const std::shared_ptr<Student>& student)
{
    if (!student)
        return;
    LogEvent::DashboardStateEvents().StudentDeleted(*student);
    const std::shared_ptr<Sprout::Classroom> classroom = student->Classroom();
    if (Teacher && classroom) {
        for (const std::shared_ptr<Sprout::Classroom>& candidate : Teacher->Classrooms) {
            // Classrooms are compared by ID, so an entry that is another object for the same
            // classroom is updated too. Erasing touches the candidate's students and not the list
            // being walked, so the loop stays valid.
            if (candidate->ID == classroom->ID)
                std::erase(candidate->Students, student);
        }
    }
    // The student rows are made again before the grid is refreshed, because the grid makes chips
    // for the rows it has. The other way round, the chips would be made for the old rows.
    _classOverviewController->CreateStudents();
    if (ProgrammeOverview* grid = Grid())
        grid->Refresh();
    DisplayClassOverview();
}

// Action and image are set together, so the back image does not appear over the class screen's
// action.
void DashboardState::SetBackButton(std::function<void()> action)
{
    _navigationBar->SetBackButton(std::move(action));
    _navigationBar->SetLeftButtonImage(_backSprite, _backSpriteColor);
}

// The flags stand for class, student and module in that order. Callers pass exactly one as true,
// which hides the other two; a missing subview is skipped.
void DashboardState::ToggleSubviews(bool classOverview, bool studentOverview, bool moduleOverview)
{
    if (_view->_classOverviewSubview)
        _view->_classOverviewSubview->Toggle(classOverview);
    if (_view->_studentOverviewSubview)
        _view->_studentOverviewSubview->Toggle(studentOverview);
    if (_view->_moduleOverviewSubview)
        _view->_moduleOverviewSubview->Toggle(moduleOverview);
}

void DashboardState::OnManageClassroomSelected() { _classOverviewController->OnChangeClassroomSelected(); }

void DashboardState::OnClassroomStudentCreated() { _classOverviewController->OnAddStudentSelected(); }

} // namespace Sprout
