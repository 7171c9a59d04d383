#pragma once

#include <optional>

#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

class b2Body;

namespace Engine {

class PhysicsWorld;

// Makes its object a body of its scene's physics world; the colliders of the same object give it
// its shape. A static body stays where its rectangle is put. A kinematic body goes where its
// rectangle or MovePosition takes it, pushes dynamic bodies and is stopped by nothing. A dynamic
// body is moved by the world, stopped by solid colliders (continuously: a fast one does not pass
// through a thin wall), and its rectangle follows it. Moving a body's rectangle from outside
// (a tween, a layout, the game) puts the body there at the next step. Bodies do not turn and feel
// no gravity. Positions are the canvas point of the rectangle's pivot, velocities canvas units
// per second.
class Rigidbody2D : public Component {
public:
    enum class BodyType { Static, Kinematic, Dynamic };

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    Vector2 Position() const;
    Vector2 Velocity() const;
    // Ends a move under way.
    void SetVelocity(Vector2 velocity);
    // Moves the body to that canvas point from the next step on, at most MaxMovePerStep canvas
    // units a step: a dynamic body goes as far as the solid colliders on the way let it. The move
    // ends where the body arrives or is stopped; its velocity is then the one it had before.
    void MovePosition(Vector2 canvasPoint);

    // The fastest a body goes: 200 canvas units a step, 12,000 a second.
    static constexpr float MaxMovePerStep = 200;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    BodyType _type = BodyType::Dynamic;
    // Kept while the body is not in a world.
    Vector2 _velocity;
    std::optional<Vector2> _moveTarget;
    Vector2 _velocityAfterMove;
    b2Body* _body = nullptr;
    PhysicsWorld* _world = nullptr;
};

} // namespace Engine
