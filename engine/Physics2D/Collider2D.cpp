/*
 * Enters the collider into its scene's physics world while enabled; the setters only raise a flag,
 * so several changes between steps share one rebuild.
 */
#include "engine/Physics2D/Collider2D.h"

#include "engine/Core/Scene.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Physics2D/PhysicsWorld.h"

namespace Engine {

void Collider2D::OnEnable() { Physics2D::WorldOf(GetScene()).Add(*this); }

void Collider2D::OnDisable()
{
    // Null while no world holds the collider, leaving nothing to undo.
    if (_world)
        _world->Remove(*this);
}

void Collider2D::SetIsTrigger(bool isTrigger)
{
    if (_isTrigger == isTrigger)
        return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset)
{
    if (_offset == offset)
        return;
    _offset = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() { _shapeChanged = true; }

} // namespace Engine
