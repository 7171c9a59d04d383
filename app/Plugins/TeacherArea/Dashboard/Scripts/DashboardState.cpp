#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {
constexpr const char* TitleKey = "dashboard_title";
// The title's argument while the teacher has no classroom.
constexpr const char* NoClassroom = "Vide";
} // namespace

void DashboardState::Initiliaze()
{
    State::Initiliaze();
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
    _classOverviewController->DatabaseListenerEventChannel = &_eventChannels->DatabaseListenerEventChannel;
    Engine::Log::Info("DashboardState Initiliaze views");
    Listen(_classOverviewController->OnClassroomChanged,
           [this](const std::shared_ptr<Sprout::Classroom>& classroom) { ClassroomChanged(classroom); });
    _classOverviewController->Initialize();
}

void DashboardState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestTeacher();
    if (_hasAlreadyAppear || !_classOverviewController)
        return;
    _hasAlreadyAppear = true;
    SetTitle(NoClassroom);
    _classOverviewController->SetTeacher(Teacher);
}

void DashboardState::ViewDidAppear()
{
    State::ViewDidAppear();
    if (_classOverviewController)
        _classOverviewController->ViewDidAppear();
}

void DashboardState::ClassroomChanged(const std::shared_ptr<Sprout::Classroom>& classroom)
{
    if (!classroom)
        return;
    SetTitle(classroom->Name + " - [" + classroom->ID + "]");
    Classroom = classroom;
    OnClassroomChanged.Raise(classroom);
}

void DashboardState::SetTitle(const std::string& argument)
{
    if (_navigationBar)
        _navigationBar->SetTitleKey(TitleKey, true, {argument});
}

void DashboardState::OnManageClassroomSelected() { _classOverviewController->OnChangeClassroomSelected(); }

void DashboardState::OnClassroomStudentCreated() { _classOverviewController->OnAddStudentSelected(); }

} // namespace Sprout
