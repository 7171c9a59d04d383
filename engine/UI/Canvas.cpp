#include "engine/UI/Canvas.h"

#include <algorithm>

#include "engine/Core/Redraw.h"
#include "engine/Core/SceneObject.h"
#include "engine/Platform/Screen.h"

namespace Engine {

void Canvas::Awake() { ApplySize(); }

void Canvas::SetScreenSize(int pixelWidth, int pixelHeight)
{
    _pixelWidth = std::max(1, pixelWidth);
    _pixelHeight = std::max(1, pixelHeight);
    Screen::SetSize(_pixelWidth, _pixelHeight);
    ApplySize();
}

void Canvas::ApplySize()
{
    // Scaled to the screen's width, so a layout authored for 1080 units always fills it.
    _scaleFactor = static_cast<float>(_pixelWidth) / ReferenceResolution.x;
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

void Canvas::SetClearColor(const Color& color)
{
    _clearColor = color;
    Redraw::Request();
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixel) const
{
    return {pixel.x / _scaleFactor, (static_cast<float>(_pixelHeight) - pixel.y) / _scaleFactor};
}

Vector2 Canvas::CanvasToScreen(Vector2 point) const
{
    return {point.x * _scaleFactor, static_cast<float>(_pixelHeight) - point.y * _scaleFactor};
}

} // namespace Engine
