#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationView.h"

namespace Sprout {

class AuthenticationState : public Sprout::State {
public:
    // Set by the template:
    AuthenticationView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout
