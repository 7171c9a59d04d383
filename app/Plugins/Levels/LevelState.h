#pragma once

#include "app/Events/Scripts/EventChannels.h"
#include "app/Scripts/State.h"

namespace Sprout {

// The screen of a level; every level type's screen derives from it.
class LevelState : public State {
public:
    // Levels show no tab bar.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestHide();
    }
};

} // namespace Sprout
