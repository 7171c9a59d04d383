#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Vector2.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {
class AspectRatioFitter;
class Image;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::ClickImageLevelSpace {

// The picture a child taps on: a tap becomes a point in the picture's texture pixels (from its
// top-left corner, y down), found targets get markers, a miss a short ring where it fell, and
// help a ring that beats on a target.
class ClickableImage : public Engine::Component, public Engine::PointerClickHandler {
public:
    // Seconds the ring of a miss takes to fade, and the help ring beats.
    static constexpr float MissTime = 0.6f;
    static constexpr float HintTime = 3;

    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::AspectRatioFitter* _aspectRatioFitter = nullptr;

    // Raised by a tap inside the picture, with its texture pixel; none before the picture came.
    Engine::Event<Engine::Vector2> OnImageClick;

    // Shows the picture (none: an empty frame that takes no taps) without the earlier markers.
    void Initialize(std::shared_ptr<Engine::Sprite> sprite);
    // The marker picture and its scale.
    void SetMarkerSprite(std::shared_ptr<Engine::Sprite> sprite, float markerScale);
    // A marker at a texture pixel, as large as a target's reach (radius in texture pixels) times
    // the marker scale.
    void ShowMarker(Engine::Vector2 reqPos, float radius);
    void ShowMiss(Engine::Vector2 pixel);
    void ShowHint(Engine::Vector2 pixel, float radius);

    bool HasPicture() const { return _sprite != nullptr; }
    // The texture pixel under a canvas point, and back; false when the point is off the picture.
    bool PixelAt(Engine::Vector2 canvasPoint, Engine::Vector2& pixel) const;
    Engine::Vector2 CanvasPointOf(Engine::Vector2 pixel) const;

    void OnPointerClick(Engine::PointerEventData& data) override;

private:
    // A ring of that diameter in canvas units centred on the pixel.
    Engine::SceneObject* Ring(const char* name, Engine::Vector2 pixel, float diameter);
    // Canvas units per texture pixel of the picture on show.
    float UnitsPerPixel() const;

    std::shared_ptr<Engine::Sprite> _sprite;
    std::shared_ptr<Engine::Sprite> _markerSprite;
    float _markerScale = 1;
};

} // namespace Sprout::Levels::ClickImageLevelSpace
