#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelView.h"

namespace Sprout::Levels::SwipeLevelSpace {

class SwipeLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    SwipeLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::SwipeLevelSpace
