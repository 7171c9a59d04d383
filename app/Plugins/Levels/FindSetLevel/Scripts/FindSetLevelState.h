#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelView.h"

namespace Sprout::Levels::FindSetLevelSpace {

class FindSetLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    FindSetLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::FindSetLevelSpace
