#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsView.h"

namespace Sprout::StudentArea {

class ToolsState : public Sprout::State {
public:
    ToolsView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::StudentArea
