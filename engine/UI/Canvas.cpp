/*
 * Maps the screen's device pixels to canvas units and back. Each size change recomputes the scale
 * factor and left margin in ApplySize, then resizes the root rectangle; the conversions and
 * PixelArea read those two values.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Redraw.h"
#include "engine/Core/SceneObject.h"
#include "engine/Platform/Screen.h"

namespace Engine {

void Canvas::Awake() { ApplySize(); }

void Canvas::SetScreenSize(int pixelWidth, int pixelHeight)
{
    // At least one pixel each way keeps the scale factor above zero, since Size and ScreenToCanvas
    // divide by it.
    _pixelWidth = std::max(1, pixelWidth);
    _pixelHeight = std::max(1, pixelHeight);
    Screen::SetSize(_pixelWidth, _pixelHeight);
    ApplySize();
}

void Canvas::ApplySize()
{
    // Scaled to the screen's width, so a layout authored for 1080 units always fills it, unless
    // the screen is wider than the widest layout: then to its height, centred on whole pixels.
    const float width = static_cast<float>(_pixelWidth);
    const float height = static_cast<float>(_pixelHeight);
    if (width > height * WidestAspect) {
        // A 1920 by 1080 screen gives a canvas 810 pixels wide, a scale of 0.75, a left margin of
        // 555 and a size of 1080 by 1440 units.
        _scaleFactor = height * WidestAspect / ReferenceResolution.x;
        _pixelLeft = std::floor((width - height * WidestAspect) / 2);
    } else {
        _scaleFactor = width / ReferenceResolution.x;
        _pixelLeft = 0;
    }
    RectTransform& rect = Rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalScale({1, 1});
    rect.SetSizeDelta(Size());
    Redraw::Request();
}

Vector2 Canvas::Size() const
{
    return {ReferenceResolution.x, static_cast<float>(_pixelHeight) / _scaleFactor};
}

Engine::Rect Canvas::PixelArea() const
{
    return {_pixelLeft, 0, ReferenceResolution.x * _scaleFactor, static_cast<float>(_pixelHeight)};
}

void Canvas::SetClearColor(const Color& color)
{
    _clearColor = color;
    Redraw::Request();
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixel) const
{
    // Pixels count down from the top and canvas units up from the bottom, so y is flipped before
    // scaling.
    return {(pixel.x - _pixelLeft) / _scaleFactor, (static_cast<float>(_pixelHeight) - pixel.y) / _scaleFactor};
}

Vector2 Canvas::CanvasToScreen(Vector2 point) const
{
    return {_pixelLeft + point.x * _scaleFactor, static_cast<float>(_pixelHeight) - point.y * _scaleFactor};
}

} // namespace Engine
