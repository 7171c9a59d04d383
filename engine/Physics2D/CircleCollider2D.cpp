/*
 * Stores a new radius and marks the shape stale, unless equal.
 */
#include "engine/Physics2D/CircleCollider2D.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius)
{
    if (_radius == radius)
        return;
    _radius = radius;
    ShapeChanged();
}

} // namespace Engine
