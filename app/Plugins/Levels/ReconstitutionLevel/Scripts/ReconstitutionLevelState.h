#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelView.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

class ReconstitutionLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ReconstitutionLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
