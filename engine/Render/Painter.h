#pragma once

#include "engine/Core/Vector2.h"

namespace Engine {

// What a graphic draws with: a drawing surface already set to the graphic's own rectangle
// (origin at its top-left corner, canvas units, y down) and the opacity inherited from its groups.
class Painter {
public:
    struct Impl;
    explicit Painter(Impl& impl) : _impl(impl) {}

    float Alpha() const;
    // Size of the rectangle being drawn, in canvas units.
    Vector2 Size() const;
    // Device pixels per canvas unit at this place in the tree (scale included).
    float DeviceScale() const;
    Impl& GetImpl() const { return _impl; }

private:
    Impl& _impl;
};

} // namespace Engine
