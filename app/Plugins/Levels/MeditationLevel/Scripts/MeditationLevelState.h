#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelView.h"

namespace Sprout::Levels::MeditationLevelSpace {

class MeditationLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    MeditationLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::MeditationLevelSpace
