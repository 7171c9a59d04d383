#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsView.h"

namespace Sprout::StudentArea {

class ToolsState : public Sprout::State {
public:
    // Set by the template:
    ToolsView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::StudentArea
