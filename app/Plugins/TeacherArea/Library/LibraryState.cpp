/*
 * Sets the library tab's title and hides its bar buttons once, then requests the teacher tab bar
 * each time the screen is about to appear.
 */
#include "app/Plugins/TeacherArea/Library/LibraryState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "engine/Core/Guard.h"

namespace Sprout::TeacherArea::Library {

void LibraryState::Initiliaze()
{
    State::Initiliaze();
    if (Engine::Guard::Refuses(!_navigationBar, *this, "no navigation bar"))
        return;
    _navigationBar->SetTitleKey("library_title", true);
    // A tab: nothing to go back to or to close.
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
}

void LibraryState::ViewWillAppear()
{
    State::ViewWillAppear();
    // Without event channels the request is skipped; it does not depend on the navigation bar
    // checked in Initiliaze.
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestTeacher();
}

} // namespace Sprout::TeacherArea::Library
