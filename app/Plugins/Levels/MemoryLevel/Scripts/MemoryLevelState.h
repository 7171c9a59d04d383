#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelView.h"

namespace Sprout::Levels::MemoryLevelSpace {

class MemoryLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    MemoryLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::MemoryLevelSpace
