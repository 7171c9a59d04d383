#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelView.h"

namespace Sprout::Levels::YNLevelSpace {

class YNLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    YNLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::YNLevelSpace
