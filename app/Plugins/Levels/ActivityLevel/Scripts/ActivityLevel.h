#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::ActivityLevelSpace {

class ActivityLevelData;

// Activities to match with their answers: the screen opens once every activity's pictures have
// come (a girl sees the activity pictures drawn for her where there are some), and the level
// gives its points, without a popup, when the child leaves the correction list.
class ActivityLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<ActivityLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

private:
    // Whether the activity pictures drawn for a girl are the ones to show.
    bool ShowsFeminineSprites() const;
    void SetTexts();
    void OnSpriteLoaded(int load);
    void SetState();

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _spriteLoaded = 0;
    int _spritesToLoad = 0;
    // Each load counts its own pictures; what comes for an earlier one is not counted.
    int _loads = 0;
};

} // namespace Sprout::Levels::ActivityLevelSpace
