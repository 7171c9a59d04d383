#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelView.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

class DragAndDropLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    DragAndDropLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
