#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelView.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

class ReconstitutionLevelState : public Sprout::LevelState {
public:
    ReconstitutionLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
