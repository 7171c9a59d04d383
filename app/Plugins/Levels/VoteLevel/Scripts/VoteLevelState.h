#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelView.h"

namespace Sprout::Levels::VoteLevelSpace {

class VoteLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    VoteLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::VoteLevelSpace
