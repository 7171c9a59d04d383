#pragma once

#include <memory>

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/MazeCell.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::MazeLevelSpace {

// An open square: its piece of the path.
class PathCell : public MazeCell {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;

    static Engine::Template Template();

    // A little larger than its square, so that neighbouring pieces of the path overlap and no
    // seam shows between them when the maze is drawn scaled.
    void SetSize(float size) override;

    // Without a picture the square shows nothing.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    std::shared_ptr<Engine::Sprite> Sprite() const;
};

} // namespace Sprout::Levels::MazeLevelSpace
