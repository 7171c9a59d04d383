#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignView.h"

namespace Sprout {

class SignState : public Sprout::State {
public:
    // Set by the template:
    SignView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout
