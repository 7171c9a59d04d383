#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelView.h"

namespace Sprout::Levels::ChallengeLevelSpace {

class ChallengeLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ChallengeLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::ChallengeLevelSpace
