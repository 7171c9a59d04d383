#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileView.h"

namespace Sprout {

class ProfileState : public Sprout::State {
public:
    // Set by the template:
    ProfileView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout
