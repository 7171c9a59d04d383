#pragma once

#include "engine/Physics2D/Collider2D.h"

namespace Engine {

// A rectangle collider centred on its object's pivot plus the offset.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
};

} // namespace Engine
