#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelView.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

class ImageMatchingLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ImageMatchingLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::ImageMatchingLevelSpace
