#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class b2Body;
class b2World;

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Scene;
class SceneObject;

// The engine's own: the Box2D world of one scene, which the components join while they are
// enabled and Physics2D steps. Each step brings the bodies and shapes in line with the
// components and rectangles, moves what MovePosition asked for, runs the solver, puts the moved
// rectangles where their bodies went and tells the objects of the triggers that began or stopped
// overlapping.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const Scene& GetScene() const { return _scene; }
    std::size_t BodyCount() const { return _bodies.size(); }
    bool IsEmpty() const { return _rigidbodies.empty() && _colliders.empty(); }

    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);
    void TypeChanged(Rigidbody2D& rigidbody);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    void Step(float seconds);

private:
    struct BodyRecord;
    using Overlap = std::pair<Collider2D*, Collider2D*>;

    BodyRecord& CreateBody(SceneObject& object, Rigidbody2D* rigidbody);
    void DestroyBody(b2Body* body);
    BodyRecord& RecordOf(b2Body* body) const;
    void SyncBodies();
    void SyncShapes();
    void BuildShape(Collider2D& collider, b2Body* body);
    void DestroyShape(Collider2D& collider);
    void WriteBackMoves();
    void UpdateOverlaps();
    void Tell(Collider2D* self, Collider2D* other, bool entered);

    const Scene& _scene;
    std::unique_ptr<b2World> _world;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<Rigidbody2D*> _rigidbodies;
    std::vector<Collider2D*> _colliders;
    // The pairs of colliders, a trigger among them, that overlapped at the last step, in order.
    std::vector<Overlap> _overlaps;
};

} // namespace Engine
