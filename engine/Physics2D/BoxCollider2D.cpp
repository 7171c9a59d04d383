/*
 * Flags the shape for rebuilding only when the size really changes.
 */
#include "engine/Physics2D/BoxCollider2D.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size)
{
    if (_size == size)
        return;
    _size = size;
    ShapeChanged();
}

} // namespace Engine
