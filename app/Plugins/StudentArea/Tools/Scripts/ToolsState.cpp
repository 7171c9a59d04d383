/*
 * Sets up the tools tab: Initiliaze prepares the navigation bar and the controller that answers
 * the cards, and each appearance asks for the student's tab bar and passes the student to that
 * controller. Student has to be set before the screen appears, because ViewWillAppear copies it.
 */
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"

#include <string>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::StudentArea {

void ToolsState::Initiliaze()
{
    State::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_navigationBar || !_eventChannels, *this, "the template left the view, bar or channels unset"))
        return;
    _navigationBar->SetTitleKey("tools_title", true);
    // A tab of its own: nothing to go back to or close.
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _toolsOverviewController = std::make_unique<ToolsOverviewController>();
    // Both pointers are filled before Initialize, which subscribes to the view at once.
    _toolsOverviewController->View = _view->_toolsOverviewSubview;
    _toolsOverviewController->StateEventChannel = &_eventChannels->StateEventChannel;
    _toolsOverviewController->Initialize();
}

void ToolsState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestStudent(Student ? Student->Name : std::string());
    // There is no controller if Initiliaze returned early.
    if (_toolsOverviewController)
        _toolsOverviewController->Student = Student;
}

void ToolsState::UpdateBackgroundColor(const Engine::Color& color)
{
    if (_view)
        _view->SetBackgroundColor(color);
}

} // namespace Sprout::StudentArea
