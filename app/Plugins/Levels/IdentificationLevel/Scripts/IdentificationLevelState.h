#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelView.h"

namespace Sprout::Levels::IdentificationLevelSpace {

class IdentificationLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    IdentificationLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::IdentificationLevelSpace
