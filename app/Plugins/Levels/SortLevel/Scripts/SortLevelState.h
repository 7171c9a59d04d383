#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelView.h"

namespace Sprout::Levels::SortLevelSpace {

class SortLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    SortLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::SortLevelSpace
