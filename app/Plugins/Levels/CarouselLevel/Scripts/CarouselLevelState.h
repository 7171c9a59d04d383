#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelView.h"

namespace Sprout::Levels::CarouselLevelSpace {

class CarouselLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    CarouselLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::CarouselLevelSpace
