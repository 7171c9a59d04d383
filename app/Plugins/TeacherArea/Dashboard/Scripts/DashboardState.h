#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"

namespace Sprout {

class DashboardState : public Sprout::State {
public:
    // Set by the template:
    DashboardView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout
