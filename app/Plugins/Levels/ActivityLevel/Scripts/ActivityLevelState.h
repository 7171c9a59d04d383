#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelView.h"

namespace Sprout::Levels::ActivityLevelSpace {

class ActivityLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ActivityLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::ActivityLevelSpace
