/*
 * Ties the homework screen to its navigation bar, the tab bar and the controller that runs the
 * plan. Initiliaze creates the controller once the template's fields are checked; each appearance
 * then starts an empty plan and each disappearance stops the stopwatch. When the check fails no
 * controller exists, so the later methods test for it.
 */
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkSubview.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "engine/Core/Guard.h"

namespace Sprout::StudentArea {

void HomeworkToolState::Initiliaze()
{
    State::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_navigationBar || !_eventChannels, *this, "the template left the view, bar or channels unset"))
        return;
    _navigationBar->SetTitleKey("homework_title", true);
    _navigationBar->SetBackButton([this] { _eventChannels->StateEventChannel.SetState<ToolsState>(Animation::Previous); });
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _homeworkController = std::make_unique<HomeworkController>();
    _homeworkController->View = _view->_homeworkSubview;
    _homeworkController->TimerOwner = _view;
    // View and TimerOwner have to be set by now, because Initialize subscribes to the view's
    // events.
    _homeworkController->Initialize();
}

void HomeworkToolState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestHide();
    if (_homeworkController)
        _homeworkController->ViewWillAppearHandler();
}

void HomeworkToolState::ViewWillDisappear()
{
    State::ViewWillDisappear();
    // Reset keeps the subjects; they are cleared at the next appearance.
    if (_homeworkController)
        _homeworkController->Reset();
}

} // namespace Sprout::StudentArea
