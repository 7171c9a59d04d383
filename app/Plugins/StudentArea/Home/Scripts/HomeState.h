#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeView.h"

namespace Sprout {

class HomeState : public Sprout::State {
public:
    // Set by the template:
    HomeView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout
