#pragma once

#include <memory>

#include "engine/Core/Color.h"

namespace Engine {
class AspectRatioFitter;
class Image;
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {

// A level's picture in its frame: shown at its own shape, as large as the frame holds it (the
// fitter fits the image in its parent). A picture that cannot be had (none, or one of no size)
// leaves a plain placeholder of that colour, as large as the frame.
class LevelPicture {
public:
    // Whether the picture has a shape to show.
    static bool HasShape(const Engine::Sprite* picture);
    // Returns whether the picture is shown (false for the placeholder).
    static bool Show(Engine::Image& image, Engine::AspectRatioFitter& fitter, std::shared_ptr<Engine::Sprite> picture,
                     const Engine::Color& placeholder);
    // A picture on a card, in a frame inset by padding, with the fitter that keeps its shape (set
    // into fitter); a placeholder shown in it has rounded corners.
    static Engine::Image* Framed(Engine::Scene& scene, Engine::SceneObject& card, float padding, Engine::AspectRatioFitter*& fitter);
};

} // namespace Sprout
