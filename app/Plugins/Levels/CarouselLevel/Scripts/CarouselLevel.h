#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::CarouselLevelSpace {

class CarouselLevelData;

// A slideshow: the screen opens once every picture has come; after the last picture the level
// gives its points.
class CarouselLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<CarouselLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

private:
    void SetState();

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _spriteLoaded = 0;
    int _spritesToLoad = 0;
    // Each load counts its own pictures; what comes for an earlier one is not counted.
    int _loads = 0;
};

} // namespace Sprout::Levels::CarouselLevelSpace
