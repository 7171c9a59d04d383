#pragma once

namespace Sprout {

// What the canvas keeps above every screen it places (the tab bar), seen from the canvas: so
// that the canvas knows no bar.
class CanvasOverlay {
public:
    // Moves the overlay's object above its siblings.
    virtual void SetAsLastSibling() = 0;

protected:
    ~CanvasOverlay() = default;
};

} // namespace Sprout
