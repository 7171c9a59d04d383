#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelView.h"

namespace Sprout::Levels::QuizLevelSpace {

class QuizLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    QuizLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::QuizLevelSpace
