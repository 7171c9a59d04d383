#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelView.h"

namespace Sprout::Levels::MazeLevelSpace {

class MazeLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    MazeLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::MazeLevelSpace
