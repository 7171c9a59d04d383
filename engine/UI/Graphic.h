#pragma once

#include <cstdint>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"

namespace Engine {

class Painter;

// A component that draws into its object's rectangle and can be hit by the pointer.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    // A colour multiplied into the graphic's own when drawn (a control's pressed or disabled look),
    // so the authored colour stays as it is.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint);
    Color DisplayColor() const { return _color * _tint; }
    // Whether the pointer stops on this graphic (and reaches the handlers above it).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Draws the graphic; the painter is set to the object's rectangle.
    virtual void Paint(Painter& painter) = 0;
    // Where Paint may draw, in canvas units from the rectangle's top-left corner (y down): the
    // rectangle itself unless the graphic reaches past it.
    virtual Engine::Rect DrawnArea() const;
    // Whether Paint fills the whole rectangle with one opaque colour, so that what lies below it
    // need not be drawn where the rectangle lies on whole device pixels.
    virtual bool IsOpaqueFill() const { return false; }
    // The redraw revision at which what the graphic shows last changed.
    virtual std::uint64_t Revision() const { return _revision; }

protected:
    // Something that changes what the graphic shows.
    void SetVerticesDirty();
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    std::uint64_t _revision = 0;
};

} // namespace Engine
