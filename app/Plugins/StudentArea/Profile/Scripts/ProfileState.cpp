/*
 * Runs the profile screen in two steps. Initiliaze prepares the navigation bar and creates the
 * controller, with its subview and channels; ViewWillAppear then passes the current student to the
 * tab bar, the controller and the avatar. The student can therefore change between two appearances
 * without a new controller.
 */
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"

#include <string>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewController.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewSubview.h"
#include "engine/Core/Guard.h"
#include "engine/UI/Image.h"

namespace Sprout {

// Defined here, where ProfileOverviewController is a complete type: the unique_ptr cannot delete
// it from the header's forward declaration alone.
ProfileState::ProfileState() = default;
ProfileState::~ProfileState() = default;

void ProfileState::UpdateBackgroundColor(const Engine::Color& color)
{
    if (_view && _view->_backgroundImage)
        _view->_backgroundImage->SetColor(color);
}

void ProfileState::Initiliaze()
{
    State::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_navigationBar || !_eventChannels, *this, "no view, navigation bar or channels"))
        return;
    _navigationBar->SetTitleKey("profile_title", true);
    // A tab: nothing to go back to or to close.
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _profileOverviewController = std::make_unique<ProfileOverviewController>();
    _profileOverviewController->View = _view->_profileOverviewSubview;
    _profileOverviewController->StateEventChannel = &_eventChannels->StateEventChannel;
    _profileOverviewController->StudentEventChannel = &_eventChannels->StudentEventChannel;
    // Comes last because the controller refuses to subscribe while its subview or state channel is
    // missing.
    _profileOverviewController->Initialize();
}

void ProfileState::ViewWillAppear()
{
    State::ViewWillAppear();
    // Checked again because a refused set-up does not stop this method from running. Without a
    // student the requested name is empty.
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestStudent(Student ? Student->Name : std::string());
    // The controller is created only after the guard has found a view, so past this test _view can
    // be used unchecked.
    if (!_profileOverviewController)
        return;
    _profileOverviewController->Student = Student;
    if (_view->_profileOverviewSubview)
        _view->_profileOverviewSubview->SetAvatarChoices(Student ? Student->AvatarChoices : nullptr);
}

} // namespace Sprout
