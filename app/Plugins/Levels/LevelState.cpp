/*
 * Gives level screens their shared behaviour: a navigation bar with a close button and no back
 * button, a hidden tab bar, and titles taken from the level's prefix.
 */
#include "app/Plugins/Levels/LevelState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "engine/Core/TimedWork.h"

namespace Sprout {

void LevelState::Initiliaze()
{
    // Keeps a second call from repeating the set-up.
    if (IsInitialized)
        return;
    State::Initiliaze();
    if (_navigationBar) {
        _navigationBar->HideBackButton();
        // OnClosed is read at the press, so a level can replace it after this set-up.
        _navigationBar->SetRigthButtonOnClick([this] {
            if (OnClosed)
                OnClosed();
        });
    }
}

void LevelState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestHide();
}

void LevelState::SetNavigationTitleKey(const std::string& key, bool isUppercase, std::vector<std::string> args)
{
    if (_navigationBar)
        _navigationBar->SetTitleKey(key, isUppercase, std::move(args));
}

void LevelState::SetNavigationTitleKey(const LevelData& data, bool isUppercase, std::vector<std::string> args)
{
    // A prefix of "M1_L2" gives the key "M1_L2_title".
    SetNavigationTitleKey(data.Prefix() + "_title", isUppercase, std::move(args));
}

void LevelState::EndVisit() { Engine::TimedWork::StopWithin(Object()); }

} // namespace Sprout
