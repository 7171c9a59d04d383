#pragma once

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/MazeCell.h"
#include "engine/Core/Template.h"

namespace Engine {
class BoxCollider2D;
}

namespace Sprout::Levels::MazeLevelSpace {

// A wall square: nothing to see (the board under the maze shows the walls), a solid box that
// stops the avatar.
class WallCell : public MazeCell {
public:
    // Set by the template:
    Engine::BoxCollider2D* _boxCollider2D = nullptr;

    static Engine::Template Template();

    void SetSize(float size) override;
};

} // namespace Sprout::Levels::MazeLevelSpace
