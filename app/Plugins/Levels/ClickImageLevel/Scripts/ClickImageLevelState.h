#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelView.h"

namespace Sprout::Levels::ClickImageLevelSpace {

class ClickImageLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ClickImageLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::ClickImageLevelSpace
