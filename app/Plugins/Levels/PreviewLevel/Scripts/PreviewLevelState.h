#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelView.h"

namespace Sprout::Levels::PreviewLevelSpace {

class PreviewLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    PreviewLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::PreviewLevelSpace
