#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

namespace Engine {

// The root of a drawn tree. Its rectangle is the screen measured in canvas units: 1080 units wide
// (the reference width), as tall as the screen's shape makes it; the scale factor is the number of
// device pixels per canvas unit. A screen wider than WidestAspect (a window on a desktop) gets a
// canvas of that shape instead, as tall as the screen and centred on it, the clear colour beside
// it, so that layouts made for phones and tablets held upright stay whole.
class Canvas : public Component {
public:
    static constexpr Vector2 ReferenceResolution{1080, 1920};
    // Width over height of the widest canvas: a tablet held upright (3:4).
    static constexpr float WidestAspect = 3.0f / 4.0f;

    // The screen the canvas fills, in device pixels.
    void SetScreenSize(int pixelWidth, int pixelHeight);
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    float ScaleFactor() const { return _scaleFactor; }
    // The part of the screen the canvas covers, in device pixels from the screen's bottom-left
    // corner (as the screen's safe area): the whole screen unless it is wider than WidestAspect.
    Engine::Rect PixelArea() const;
    Vector2 Size() const;
    // Colour the canvas is cleared to before drawing.
    const Color& ClearColor() const { return _clearColor; }
    void SetClearColor(const Color& color);
    // Canvases with a higher order are drawn above and hit first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Canvas point from a device pixel (origin top-left, y down) and back.
    Vector2 ScreenToCanvas(Vector2 pixel) const;
    Vector2 CanvasToScreen(Vector2 point) const;

protected:
    void Awake() override;

private:
    void ApplySize();

    int _pixelWidth = static_cast<int>(ReferenceResolution.x);
    int _pixelHeight = static_cast<int>(ReferenceResolution.y);
    float _scaleFactor = 1;
    // Device pixels from the screen's left edge to the canvas's.
    float _pixelLeft = 0;
    Color _clearColor{0, 0, 0, 0};
    int _sortingOrder = 0;
};

} // namespace Engine
