#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::FindSetLevelSpace {

class FindSetLevelData;

// The find-the-set level: once the pictures of its sets have come (or could not be had) it shows
// its screen; the games' five drops go to the next level.
class FindSetLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<FindSetLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

private:
    // The texts and keys of this load.
    void PrepareTexts();
    void SetState();

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _picturesToLoad = 0;
    int _picturesLoaded = 0;
    // Each load counts its own pictures; what comes for an earlier one is not counted.
    int _loads = 0;
};

} // namespace Sprout::Levels::FindSetLevelSpace
