#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelView.h"

namespace Sprout::Levels::TrainLevelSpace {

class TrainLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    TrainLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::TrainLevelSpace
