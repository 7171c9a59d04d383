#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaView.h"

namespace Sprout::TeacherArea::Skills {

class GuidePedaState : public Sprout::State {
public:
    // Set by the template:
    GuidePedaView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::TeacherArea::Skills
