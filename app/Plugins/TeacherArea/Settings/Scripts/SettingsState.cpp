/*
 * Sets up the settings tab and owns its controller. Initiliaze prepares the navigation bar, then
 * creates the controller, hands it the subview, channels and tab bar, and starts it.
 * ViewWillAppear asks for the teacher's tab bar at each appearance.
 */
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsOverviewController.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"

namespace Sprout::TeacherArea::Settings {

SettingsState::SettingsState() = default;
// Defined here, where SettingsOverviewController is a complete type; the header only declares it,
// and unique_ptr needs the full type to delete it.
SettingsState::~SettingsState() = default;

void SettingsState::Initiliaze()
{
    State::Initiliaze();
    // When refused, no controller is made and Controller() returns null.
    if (Engine::Guard::Refuses(!_view || !_navigationBar || !_eventChannels, *this, "no view, navigation bar or channels"))
        return;
    _navigationBar->SetTitleKey("settings_title", true);
    // A tab: nothing to go back to or to close.
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _settingsOverviewController = std::make_unique<SettingsOverviewController>();
    // All fields are filled before Initialize, which refuses to run without the subview or state
    // channel. The channel pointers refer to members of _eventChannels, which must outlive the
    // controller's use of them.
    _settingsOverviewController->View = _view->_settingsOverviewSubview;
    _settingsOverviewController->StateEventChannel = &_eventChannels->StateEventChannel;
    _settingsOverviewController->LoadingManagementEventChannel = &_eventChannels->LoadingManagementEventChannel;
    _settingsOverviewController->TeacherTabBar = GetScene().FindObjectOfType<TeacherTabBar>(true);
    _settingsOverviewController->Initialize();
}

void SettingsState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestTeacher();
}

} // namespace Sprout::TeacherArea::Settings
