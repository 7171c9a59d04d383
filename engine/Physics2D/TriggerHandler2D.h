#pragma once

namespace Engine {

class Collider2D;

// Implemented by a component to hear of the trigger colliders that begin or stop overlapping a
// collider of its object (the object's own trigger meeting any collider, or its collider meeting
// another object's trigger). Both objects hear of it, each told of the other's collider. Nothing
// is heard of a collider that leaves the world (disabled, deactivated or destroyed).
class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
    virtual void OnTriggerExit2D(Collider2D&) {}
};

} // namespace Engine
