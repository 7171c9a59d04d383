#pragma once

#include "engine/Physics2D/Collider2D.h"

namespace Engine {

// A disc collider centred on its object's pivot plus the offset; the larger of the object's two
// scales applies to its radius.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
};

} // namespace Engine
