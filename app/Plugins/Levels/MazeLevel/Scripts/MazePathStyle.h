#pragma once

#include <memory>

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::MazeLevelSpace {

// The pictures of the maze's path, one for each way a path square opens onto its neighbours: a
// straight stretch, a dead end, a corner, a fork of three ways and a crossroads.
class MazePathStyle {
public:
    std::shared_ptr<Engine::Sprite> HorizontalSprite;
    // Open to the right only: the path ends on its left.
    std::shared_ptr<Engine::Sprite> HorizontalLeftEndSprite;
    // Open to the left only.
    std::shared_ptr<Engine::Sprite> HorizontalRightEndSprite;
    std::shared_ptr<Engine::Sprite> VerticalSprite;
    // Open upwards only: the path ends at its bottom.
    std::shared_ptr<Engine::Sprite> VerticalBottomEndSprite;
    // Open downwards only.
    std::shared_ptr<Engine::Sprite> VerticalTopEndSprite;
    // Open to the left and down.
    std::shared_ptr<Engine::Sprite> Corner1Sprite;
    // Open to the left and up.
    std::shared_ptr<Engine::Sprite> Corner2Sprite;
    // Open to the right and up.
    std::shared_ptr<Engine::Sprite> Corner3Sprite;
    // Open to the right and down.
    std::shared_ptr<Engine::Sprite> Corner4Sprite;
    // Closed upwards.
    std::shared_ptr<Engine::Sprite> Intersection1Sprite;
    // Closed to the right.
    std::shared_ptr<Engine::Sprite> Intersection2Sprite;
    // Closed downwards.
    std::shared_ptr<Engine::Sprite> Intersection3Sprite;
    // Closed to the left.
    std::shared_ptr<Engine::Sprite> Intersection4Sprite;
    // Open on all four sides.
    std::shared_ptr<Engine::Sprite> CrossroadsSprite;
};

} // namespace Sprout::Levels::MazeLevelSpace
