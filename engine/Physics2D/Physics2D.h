#pragma once

#include <cstddef>

#include "engine/Core/Vector2.h"

namespace Engine {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
class Scene;

// The 2D physics of the scenes: each scene whose objects carry bodies or colliders has a world of
// its own, which the frame steps at a fixed rate after the tweens, so that triggers see where the
// frame's tweens put things. Bodies, colliders and their callbacks speak canvas units (y up, the
// frame of every world position); the worlds work in metres of UnitsPerMeter canvas units, a scale
// at which the solver is at its best for objects from a few canvas units to a screen across.
class Physics2D {
public:
    static constexpr float FixedTimeStep = 1.0f / 60.0f;
    // A long frame runs at most this many steps and drops the rest of its time: the games slow
    // down rather than fall further behind.
    static constexpr int MaxStepsPerFrame = 8;
    static constexpr float UnitsPerMeter = 100.0f;

    static float ToPhysics(float canvasLength) { return canvasLength / UnitsPerMeter; }
    static Vector2 ToPhysics(Vector2 canvasPoint) { return canvasPoint / UnitsPerMeter; }
    static float ToCanvas(float physicsLength) { return physicsLength * UnitsPerMeter; }
    static Vector2 ToCanvas(Vector2 physicsPoint) { return physicsPoint * UnitsPerMeter; }

    // The frame loop's physics step: as many fixed steps as the time since the last one holds.
    // Time passes for physics only while some world has bodies.
    static void Step(float deltaTime);
    // Bodies in the scene's world, the static ones of lone colliders included.
    static std::size_t BodyCount(const Scene& scene);
    // Forgets the time not yet stepped and the worlds left empty.
    static void Reset();

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    // The scene's world, made when its first body or collider joins.
    static PhysicsWorld& WorldOf(Scene& scene);
};

} // namespace Engine
