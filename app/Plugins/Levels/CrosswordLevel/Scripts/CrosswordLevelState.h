#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelView.h"

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    CrosswordLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::CrosswordLevelSpace
