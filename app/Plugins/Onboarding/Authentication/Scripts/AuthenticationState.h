#pragma once

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationView.h"
#include "app/Scripts/State.h"

namespace Sprout {

class AuthenticationState : public Sprout::State {
public:
    // Set by the template:
    AuthenticationView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    // This screen shows no tab bar.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestHide();
    }
};

} // namespace Sprout
