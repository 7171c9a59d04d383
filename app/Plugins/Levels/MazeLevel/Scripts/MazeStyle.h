#pragma once

#include <memory>

#include "app/Plugins/Levels/MazeLevel/Scripts/MazePathStyle.h"
#include "engine/Core/Color.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::MazeLevelSpace {

// How a maze looks: the screen's background, the board under the paths, the paths, a hidden
// collectible and the exit, locked until every collectible is found.
class MazeStyle {
public:
    std::shared_ptr<Engine::Sprite> Background;
    // The board under the whole maze: the colour of its walls.
    Engine::Color BoardColor;
    std::shared_ptr<Engine::Sprite> CollectibleSprite;
    std::shared_ptr<Engine::Sprite> EndingSprite;
    std::shared_ptr<Engine::Sprite> LockedEndingSprite;
    MazePathStyle PathStyle;
};

} // namespace Sprout::Levels::MazeLevelSpace
