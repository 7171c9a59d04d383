#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::TrainLevelSpace {

class TrainLevelData;

// The train level: once every picture has come (or could not be had) it shows its screen, which
// starts with the picking; the points of the track game go to the next level.
class TrainLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<TrainLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

private:
    void SetState();
    // Whether a category has no picture to show.
    bool HasMissingPictures() const;

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _spritesToLoad = 0;
    int _spritesLoaded = 0;
    // Each load counts its own pictures; what comes for an earlier one is not counted.
    int _loads = 0;
};

} // namespace Sprout::Levels::TrainLevelSpace
