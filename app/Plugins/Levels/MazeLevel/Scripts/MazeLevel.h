#pragma once

#include <memory>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::MazeLevelSpace {

class MazeLevelData;

// A maze to walk through with the child's avatar: the screen opens once every collectible's
// picture has come (or is known missing), with a popup that says what to do; the open exit
// gives its points.
class MazeLevel : public Sprout::Level {
public:
    std::shared_ptr<MazeLevelData> Data;

    // Always shows the screen without a slide: the maze appears in place.
    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

private:
    void SetData();
    void OnSpriteLoaded(int load);
    void SetState();
    void ShowIntroduction();
    void ShowPoints(int points);

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    int _spritesToLoad = 0;
    int _spritesLoaded = 0;
    // Each load counts its own pictures; what comes for an earlier one is not counted.
    int _loads = 0;
};

} // namespace Sprout::Levels::MazeLevelSpace
