#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Draggable;
class Image;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::ImageMatchingLevelSpace {

// One part of a cut picture: dragged onto another part, the two swap places.
class DraggableImagePart : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Draggable* _draggable = nullptr;

    // Which picture of the question it belongs to (from 0), and its place in that picture:
    // row x columns + column, row 0 at the top.
    int ImageIndex = 0;
    int PartIndex = 0;

    // The part dragged and the part it was released on.
    Engine::Event<DraggableImagePart&, DraggableImagePart&> OnDropped;

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::ImageMatchingLevelSpace
