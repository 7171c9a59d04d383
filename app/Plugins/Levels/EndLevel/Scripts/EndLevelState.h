#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelView.h"

namespace Sprout::Levels::EndLevelSpace {

class EndLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    EndLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::EndLevelSpace
