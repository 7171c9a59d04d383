#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

namespace Engine {

// The root of a drawn tree. Its rectangle is the screen measured in canvas units: 1080 units wide
// (the reference width), as tall as the screen's shape makes it; the scale factor is the number of
// device pixels per canvas unit.
class Canvas : public Component {
public:
    static constexpr Vector2 ReferenceResolution{1080, 1920};

    // The screen the canvas fills, in device pixels.
    void SetScreenSize(int pixelWidth, int pixelHeight);
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    float ScaleFactor() const { return _scaleFactor; }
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
    Color _clearColor{0, 0, 0, 0};
    int _sortingOrder = 0;
};

} // namespace Engine
