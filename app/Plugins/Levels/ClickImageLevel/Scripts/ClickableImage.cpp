/*
 * Shows the picture and translates between canvas points and texture pixels. A tap goes through
 * PixelAt and leaves as OnImageClick, while markers, misses and hints take the way back through
 * CanvasPointOf inside Ring. These are children of the picture object, so Initialize clears them
 * together when the picture changes. Without a sprite, taps are ignored and UnitsPerPixel is 0.
 */
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickableImage.h"

#include <cmath>

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"

namespace Sprout::Levels::ClickImageLevelSpace {

namespace {
constexpr float MissDiameter = 90;
constexpr float RingWidth = 10;
} // namespace

void ClickableImage::Initialize(std::shared_ptr<Engine::Sprite> sprite)
{
    // A sprite that fails HasShape is treated like none at all, so the later divisions by its size
    // have something to divide by.
    _sprite = Sprout::LevelPicture::HasShape(sprite.get()) ? std::move(sprite) : nullptr;
    if (_image && _aspectRatioFitter)
        Sprout::LevelPicture::Show(*_image, *_aspectRatioFitter, _sprite, UIStyle::Surface());
    GetScene().DestroyChildren(&Object());
}

void ClickableImage::SetMarkerSprite(std::shared_ptr<Engine::Sprite> sprite, float markerScale)
{
    _markerSprite = std::move(sprite);
    _markerScale = markerScale;
}

// Turns lengths in texture pixels into canvas units: a picture 1800 pixels wide shown 900 units
// wide gives 0.5, so a radius of 50 pixels becomes 25 units.
float ClickableImage::UnitsPerPixel() const { return _sprite && _sprite->Width() > 0 ? Rect().LocalRect().width / _sprite->Width() : 0; }

bool ClickableImage::PixelAt(Engine::Vector2 canvasPoint, Engine::Vector2& pixel) const
{
    if (!_sprite)
        return false;
    const Engine::Rect rect = Rect().LocalRect();
    const Engine::Vector2 local = Rect().WorldToLocal(canvasPoint);
    if (!rect.Contains(local) || rect.width <= 0 || rect.height <= 0)
        return false;
    // The place in the shown rectangle as shares from 0 to 1, which makes the result independent
    // of the size on screen.
    const float nx = (local.x - rect.x) / rect.width;
    const float ny = (local.y - rect.y) / rect.height; // 0 at the bottom
    // The sprite may be a part of its texture: its pixels start where it sits in it.
    const Engine::Rect& part = _sprite->TextureRect();
    const float textureHeight = _sprite->GetTexture() ? static_cast<float>(_sprite->GetTexture()->Height()) : part.y + part.height;
    // The texture rectangle counts y from the bottom while authored positions count it from the
    // top, hence the subtraction. With a texture 1000 high and a part at (100, 200) of 400 by 300,
    // a tap in the middle gives x = 100 + 200 = 300 and y = 1000 - (200 + 150) = 650.
    pixel = {part.x + nx * part.width, textureHeight - (part.y + ny * part.height)};
    return true;
}

Engine::Vector2 ClickableImage::CanvasPointOf(Engine::Vector2 pixel) const
{
    // There is no size to divide by here, so the object's own position stands in.
    if (!_sprite || _sprite->Width() <= 0 || _sprite->Height() <= 0)
        return Rect().WorldPosition();
    const Engine::Rect& part = _sprite->TextureRect();
    const float textureHeight = _sprite->GetTexture() ? static_cast<float>(_sprite->GetTexture()->Height()) : part.y + part.height;
    const Engine::Rect rect = Rect().LocalRect();
    // Undoes the steps of PixelAt: with the same part, x 300 gives (300 - 100) / 400 = 0.5.
    const float nx = (pixel.x - part.x) / part.width;
    const float ny = (textureHeight - pixel.y - part.y) / part.height;
    return Rect().WorldFromLocal().Map({nx * rect.width, ny * rect.height});
}

void ClickableImage::OnPointerClick(Engine::PointerEventData& data)
{
    Engine::Vector2 pixel;
    if (!PixelAt(data.position, pixel))
        return;
    Engine::Log::Info("Clicked pixel (" + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) + ")");
    OnImageClick.Raise(pixel);
}

Engine::SceneObject* ClickableImage::Ring(const char* name, Engine::Vector2 pixel, float diameter)
{
    Engine::SceneObject* ring = GetScene().CreateObject(name, &Object());
    ring->Rect().SetAnchors({0, 0}, {0, 0});
    ring->Rect().SetSizeDelta({diameter, diameter});
    ring->Rect().SetWorldPosition(CanvasPointOf(pixel));
    auto* image = ring->AddComponent<Engine::Image>();
    // The ring lies over the picture and would otherwise take the taps meant for it.
    image->SetRaycastTarget(false);
    return ring;
}

void ClickableImage::ShowMarker(Engine::Vector2 reqPos, float radius)
{
    Engine::SceneObject* marker = Ring("Marker", reqPos, 2 * radius * UnitsPerPixel());
    auto* image = marker->GetComponent<Engine::Image>();
    if (_markerSprite) {
        image->SetSprite(_markerSprite);
        image->SetPreserveAspect(true);
    } else {
        image->SetColor(UIStyle::Correct());
        image->SetFillCenter(false);
        image->SetOutline(RingWidth, UIStyle::Correct());
        // Half the side as corner radius makes the square outline a circle.
        image->SetCornerRadius(radius * UnitsPerPixel());
    }
    marker->Rect().SetLocalScale({_markerScale, _markerScale});
}

void ClickableImage::ShowMiss(Engine::Vector2 pixel)
{
    // The diameter is in canvas units and not tied to the target's reach, so a miss looks the same
    // on any picture.
    Engine::SceneObject* miss = Ring("Miss", pixel, MissDiameter);
    auto* image = miss->GetComponent<Engine::Image>();
    image->SetColor(UIStyle::Incorrect());
    image->SetFillCenter(false);
    image->SetOutline(RingWidth, UIStyle::Incorrect());
    image->SetCornerRadius(MissDiameter / 2);
    Engine::Tweens::Fade(*image, 0, MissTime)->OnComplete([scene = &GetScene(), miss] { scene->Destroy(miss); });
}

void ClickableImage::ShowHint(Engine::Vector2 pixel, float radius)
{
    const float diameter = 2 * radius * UnitsPerPixel();
    Engine::SceneObject* hint = Ring("Hint", pixel, diameter);
    auto* image = hint->GetComponent<Engine::Image>();
    image->SetColor(UIStyle::InProgress());
    image->SetFillCenter(false);
    image->SetOutline(RingWidth, UIStyle::InProgress());
    image->SetCornerRadius(diameter / 2);
    constexpr int Beats = 6;
    // Six legs of 0.5 seconds make three beats out and back, so the ring ends at its first size.
    Engine::Tweens::Scale(hint->Rect(), 1.25f, HintTime / Beats)->SetLoops(Beats, Engine::LoopType::Yoyo).OnComplete([scene = &GetScene(), hint] {
        scene->Destroy(hint);
    });
}

} // namespace Sprout::Levels::ClickImageLevelSpace
