#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelView.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

class MultipleChoicesLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    MultipleChoicesLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
