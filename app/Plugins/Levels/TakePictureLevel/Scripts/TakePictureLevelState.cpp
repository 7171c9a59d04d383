/*
 * Unless already initialised, titles the navigation bar and asks for the tab bar to be hidden,
 * skipping either step when the pointer it needs is null.
 */
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"

namespace Sprout::Levels::TakePictureLevelSpace {

void TakePictureLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    State::Initiliaze();
    if (_navigationBar)
        _navigationBar->SetTitleKey("tools_title", true);
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestHide();
}

} // namespace Sprout::Levels::TakePictureLevelSpace
