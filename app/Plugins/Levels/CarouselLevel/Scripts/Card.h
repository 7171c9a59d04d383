#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace Engine {
class AspectRatioFitter;
class Image;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::CarouselLevelSpace {

// One of the slideshow's two frames, which take turns: the picture on show, and the one sliding in.
// The frame slides by its own rectangle; its picture keeps its shape inside it.
class Card : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    // Keeps the picture's shape inside the frame.
    Engine::AspectRatioFitter* _aspectRatioFitter = nullptr;

    // A picture that could not be had leaves a plain placeholder the size of the frame.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
};

} // namespace Sprout::Levels::CarouselLevelSpace
