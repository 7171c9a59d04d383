/*
 * Gives access in canvas units to a body that PhysicsWorld creates in the first step after
 * enabling and destroys on disabling. Without a body, the rectangle gives the position and a
 * stored field the velocity; with one, the body answers.
 */
#include "engine/Physics2D/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Physics2D/PhysicsWorld.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

void Rigidbody2D::OnEnable() { Physics2D::WorldOf(GetScene()).Add(*this); }

void Rigidbody2D::OnDisable()
{
    if (_world)
        _world->Remove(*this);
}

void Rigidbody2D::SetType(BodyType type)
{
    if (_type == type)
        return;
    _type = type;
    if (_world)
        _world->TypeChanged(*this);
}

Vector2 Rigidbody2D::Position() const
{
    if (!_body)
        return Rect().WorldPosition();
    const b2Vec2& metres = _body->GetPosition();
    return Physics2D::ToCanvas(Vector2{metres.x, metres.y});
}

Vector2 Rigidbody2D::Velocity() const
{
    if (!_body)
        return _velocity;
    const b2Vec2& metres = _body->GetLinearVelocity();
    return Physics2D::ToCanvas(Vector2{metres.x, metres.y});
}

void Rigidbody2D::SetVelocity(Vector2 velocity)
{
    _velocity = velocity;
    // Otherwise the next step would replace the new velocity with the move's.
    _moveTarget.reset();
    if (_body) {
        const Vector2 metres = Physics2D::ToPhysics(velocity);
        _body->SetLinearVelocity({metres.x, metres.y});
    }
}

void Rigidbody2D::MovePosition(Vector2 canvasPoint)
{
    if (Guard::Refuses(_type == BodyType::Static, *this, "a static body moves with its rectangle only"))
        return;
    // A new target during a move keeps the velocity saved when the move began.
    if (!_moveTarget)
        _velocityAfterMove = Velocity();
    _moveTarget = canvasPoint;
}

} // namespace Engine
