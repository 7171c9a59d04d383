#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld;
class Rigidbody2D;

// The shape of a body of the physics world, on its object. It belongs to the object's enabled
// Rigidbody2D; without one it is a static collider where its rectangle is. A trigger (sensor)
// collider stops nothing: it tells the TriggerHandler2D components of both objects when another
// collider begins or stops overlapping it. Sizes and the offset from the pivot are in the object's
// own units: the object's scale (and its parents') applies, its rotation does not. A collider of
// no size takes no part until it has one.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    // The body the collider moves with: its object's Rigidbody2D while both are in the world, or
    // none.
    Rigidbody2D* AttachedRigidbody() const { return _attached; }

protected:
    enum class Shape { Box, Circle };
    explicit Collider2D(Shape shape) : _shape(shape) {}

    void OnEnable() override;
    void OnDisable() override;
    // The world builds the shape again at its next step.
    void ShapeChanged();

    Vector2 _size;
    float _radius = 0;

private:
    friend class PhysicsWorld;

    Shape _shape;
    bool _isTrigger = false;
    Vector2 _offset;
    PhysicsWorld* _world = nullptr;
    Rigidbody2D* _attached = nullptr;
    b2Fixture* _fixture = nullptr;
    // The static body of a collider without a Rigidbody2D.
    b2Body* _ownBody = nullptr;
    // The object's scale the fixture was built for.
    Vector2 _builtScale;
    bool _shapeChanged = true;
};

} // namespace Engine
