/*
 * Keeps a Box2D world and the scene's rectangles in agreement, whichever side moves. Joining only
 * registers a component; the next step creates its body (SyncBodies) and its fixture (SyncShapes),
 * then solves, writes body positions back to the rectangles and compares trigger overlaps with the
 * previous step's. That order matters: shapes use the scale SyncBodies measured, and overlaps use
 * the transforms the solver left. A BodyRecord holds the last position both sides agreed on, so a
 * difference from it tells which side has moved.
 */
#include "engine/Physics2D/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/Core/Handle.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Physics2D/Rigidbody2D.h"
#include "engine/Physics2D/TriggerHandler2D.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Moves below this many canvas units are none: rounding must not teleport a body.
constexpr float Tolerance = 0.01f;
// Shapes thinner than this (canvas units) have no size yet.
constexpr float SmallestSize = 0.5f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Box2D cuts a body's travel in one step to b2_maxTranslation, 2 metres, which at 100 units a
// metre is 200 canvas units.
static_assert(Rigidbody2D::MaxMovePerStep == b2_maxTranslation * Physics2D::UnitsPerMeter,
              "the solver's longest step is the bodies' top speed");

b2Vec2 ToWorld(Vector2 canvas)
{
    const Vector2 metres = Physics2D::ToPhysics(canvas);
    return {metres.x, metres.y};
}

Vector2 FromWorld(const b2Vec2& metres) { return Physics2D::ToCanvas(Vector2{metres.x, metres.y}); }

b2BodyType ToWorld(Rigidbody2D::BodyType type)
{
    switch (type) {
    case Rigidbody2D::BodyType::Static: return b2_staticBody;
    case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
    case Rigidbody2D::BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Compares each axis by itself, so a shift of (0.008, 0.008) is no move, while (0.02, 0) is one.
bool Moved(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) > Tolerance || std::fabs(a.y - b.y) > Tolerance; }

// Scales are ratios, so they have a finer tolerance than positions: on a collider 300 units wide,
// a change of 0.001 is 0.3 units.
bool Rescaled(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) > 1e-3f || std::fabs(a.y - b.y) > 1e-3f; }

// Relies on BuildShape having stored the collider's address in the fixture's user data.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Every fixture whose box meets the asked one.
class Candidates : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override
    {
        found.push_back(fixture);
        // True keeps the query going; false would end it at the first fixture.
        return true;
    }
};

} // namespace

// One body of the world: the object it stands for and where the world last saw or put it.
struct PhysicsWorld::BodyRecord {
    SceneObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr; // none for the static body of a lone collider
    b2Body* body = nullptr;
    // In canvas units. SyncBodies compares the rectangle with it and WriteBackMoves the body;
    // whichever finds a move updates it.
    Vector2 position;
    // Measured afresh by each SyncBodies, before BuildShape reads it.
    Vector2 scale{1, 1};
};

PhysicsWorld::PhysicsWorld(const Scene& scene) : _scene(scene), _world(std::make_unique<b2World>(b2Vec2(0, 0))) {}

// Defined here because destroying the unique_ptr members needs the complete b2World and
// BodyRecord, which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::BodyRecord& PhysicsWorld::RecordOf(b2Body* body) const
{
    return *reinterpret_cast<BodyRecord*>(body->GetUserData().pointer);
}

// Makes a body and its record, which point at each other. The reference stays good until
// DestroyBody, since the vector owns records through pointers and may grow without moving them.
PhysicsWorld::BodyRecord& PhysicsWorld::CreateBody(SceneObject& object, Rigidbody2D* rigidbody)
{
    auto record = std::make_unique<BodyRecord>();
    record->object = &object;
    record->rigidbody = rigidbody;
    record->position = object.Rect().WorldPosition();
    b2BodyDef definition;
    definition.type = rigidbody ? ToWorld(rigidbody->_type) : b2_staticBody;
    definition.position = ToWorld(record->position);
    definition.fixedRotation = true;
    definition.gravityScale = 0;
    // Box2D sweeps ordinary dynamic bodies against static ones only; a bullet is swept against
    // moving bodies as well.
    definition.bullet = definition.type == b2_dynamicBody;
    if (rigidbody)
        definition.linearVelocity = ToWorld(rigidbody->_velocity);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
    record->body = _world->CreateBody(&definition);
    _bodies.push_back(std::move(record));
    return *_bodies.back();
}

// Clears the fixture pointers of the colliders on the body before Box2D frees those fixtures, and
// marks them changed so that SyncShapes builds them again elsewhere. The caller must clear its own
// pointer to the body.
void PhysicsWorld::DestroyBody(b2Body* body)
{
    // The body's fixtures go with it.
    for (Collider2D* collider : _colliders) {
        if (collider->_fixture && collider->_fixture->GetBody() == body) {
            collider->_fixture = nullptr;
            collider->_shapeChanged = true;
        }
    }
    // Taken first, because the way to the record is the user data of the body about to be freed.
    const BodyRecord* record = &RecordOf(body);
    _world->DestroyBody(body);
    std::erase_if(_bodies, [record](const std::unique_ptr<BodyRecord>& entry) { return entry.get() == record; });
}

// Attaches the colliders of the same object that joined earlier; Add for a collider looks the
// other way, so the two may be enabled in either order.
void PhysicsWorld::Add(Rigidbody2D& rigidbody)
{
    rigidbody._world = this;
    _rigidbodies.push_back(&rigidbody);
    for (Collider2D* collider : _colliders) {
        if (&collider->Object() == &rigidbody.Object())
            collider->_attached = &rigidbody;
    }
}

void PhysicsWorld::Remove(Rigidbody2D& rigidbody)
{
    if (rigidbody._body) {
        // Saved for the next CreateBody, so that a body disabled and enabled again goes on at the
        // same speed.
        rigidbody._velocity = FromWorld(rigidbody._body->GetLinearVelocity());
        DestroyBody(rigidbody._body);
        rigidbody._body = nullptr;
    }
    rigidbody._world = nullptr;
    rigidbody._moveTarget.reset();
    std::erase(_rigidbodies, &rigidbody);
    for (Collider2D* collider : _colliders) {
        if (collider->_attached == &rigidbody)
            collider->_attached = nullptr;
    }
}

void PhysicsWorld::TypeChanged(Rigidbody2D& rigidbody)
{
    // Without a body there is nothing to change: CreateBody will read the new type.
    if (!rigidbody._body)
        return;
    rigidbody._body->SetType(ToWorld(rigidbody._type));
    rigidbody._body->SetBullet(rigidbody._type == Rigidbody2D::BodyType::Dynamic);
}

void PhysicsWorld::Add(Collider2D& collider)
{
    collider._world = this;
    collider._shapeChanged = true;
    collider._attached = nullptr;
    for (Rigidbody2D* rigidbody : _rigidbodies) {
        if (&rigidbody->Object() == &collider.Object())
            collider._attached = rigidbody;
    }
    _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider)
{
    // The fixture may sit on a rigidbody's body, which stays, so it is removed by itself before
    // the collider's own body, if there is one, goes.
    DestroyShape(collider);
    if (collider._ownBody) {
        DestroyBody(collider._ownBody);
        collider._ownBody = nullptr;
    }
    collider._world = nullptr;
    collider._attached = nullptr;
    std::erase(_colliders, &collider);
    // It leaves its overlaps without a word.
    std::erase_if(_overlaps, [&](const Overlap& overlap) { return overlap.first == &collider || overlap.second == &collider; });
}

void PhysicsWorld::DestroyShape(Collider2D& collider)
{
    if (collider._fixture) {
        collider._fixture->GetBody()->DestroyFixture(collider._fixture);
        collider._fixture = nullptr;
    }
}

// Gives each rigidbody a body and each lone collider a static one, then carries outside moves of
// rectangles into the bodies. Afterwards every collider has a body to be built on, which
// SyncShapes needs.
void PhysicsWorld::SyncBodies()
{
    for (Rigidbody2D* rigidbody : _rigidbodies) {
        if (!rigidbody->_body)
            rigidbody->_body = CreateBody(rigidbody->Object(), rigidbody).body;
    }
    for (Collider2D* collider : _colliders) {
        Rigidbody2D* attached = collider->AttachedRigidbody();
        if (attached && collider->_ownBody) {
            // The collider has gained a rigidbody. This also drops its fixture and marks the shape
            // changed, so SyncShapes rebuilds it on the rigidbody's body.
            DestroyBody(collider->_ownBody);
            collider->_ownBody = nullptr;
        } else if (!attached && !collider->_ownBody) {
            collider->_ownBody = CreateBody(collider->Object(), nullptr).body;
        }
    }
    // A rectangle moved from outside since the last step takes its body along. Siblings (a maze's
    // cells) share their parent's place on the canvas: it is worked out once for them.
    const SceneObject* lastParent = nullptr;
    // These starting values are the ones for an object without a parent, so they fit a null
    // lastParent from the first record on.
    Matrix2D parentWorld;
    Vector2 parentSize;
    for (const auto& record : _bodies) {
        const RectTransform& rect = record->object->Rect();
        const SceneObject* parent = record->object->Parent();
        if (parent != lastParent) {
            parentWorld = parent ? parent->Rect().WorldFromLocal() : Matrix2D{};
            parentSize = parent ? parent->Rect().Size() : Vector2{};
            lastParent = parent;
        }
        const Matrix2D world = parentWorld * rect.ParentFromLocal(parentSize);
        // The pivot in local units, mapped to the canvas: a size of (100, 50) with pivot (0.5,
        // 0.5) maps the point (50, 25).
        const Vector2 position = world.Map(rect.Size(parentSize).Scale(rect.Pivot()));
        // Lengths are never negative, so a mirrored rectangle keeps its plain size: a = -2 and b =
        // 0 give a scale of 2. It is refreshed even when the position has not changed.
        record->scale = {std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
        // The comparison is with the recorded position, not the body's, so a rectangle that
        // WriteBackMoves has just placed does not count as moved from outside.
        if (Moved(position, record->position)) {
            // Puts the body there at once, without a sweep through what lies between, and leaves
            // its velocity alone.
            record->body->SetTransform(ToWorld(position), 0);
            record->position = position;
        }
    }
}

// Creates the collider's fixture on the body; the old one must be gone already, or its pointer
// would be lost. The change marks are cleared before the size check, so a collider that is too
// small is not tried again until its shape or scale changes.
void PhysicsWorld::BuildShape(Collider2D& collider, b2Body* body)
{
    const Vector2 scale = RecordOf(body).scale;
    collider._builtScale = scale;
    collider._shapeChanged = false;
    b2FixtureDef definition;
    definition.isSensor = collider._isTrigger;
    // Mass is density times area in square metres: a box of 100 by 100 canvas units weighs 1
    // kilogram.
    definition.density = 1;
    // Bodies slide along walls rather than stick to them.
    definition.friction = 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // Relative to the body's origin, which is the rectangle's pivot.
    const b2Vec2 centre = ToWorld(collider._offset.Scale(scale));
    b2PolygonShape box;
    b2CircleShape circle;
    if (collider._shape == Collider2D::Shape::Box) {
        const Vector2 size = collider._size.Scale(scale);
        if (size.x < SmallestSize || size.y < SmallestSize)
            return;
        // SetAsBox takes half extents: a width of 64 canvas units is 0.64 metres and is passed as
        // 0.32.
        box.SetAsBox(Physics2D::ToPhysics(size.x) / 2, Physics2D::ToPhysics(size.y) / 2, centre, 0);
        definition.shape = &box;
    } else {
        // A circle cannot become an ellipse, so the larger axis decides: radius 20 at scale (1, 2)
        // gives 40.
        const float radius = collider._radius * std::max(scale.x, scale.y);
        if (radius < SmallestSize)
            return;
        circle.m_radius = Physics2D::ToPhysics(radius);
        circle.m_p = centre;
        definition.shape = &circle;
    }
    // Box2D copies the shape, so the local box and circle may end with this call.
    collider._fixture = body->CreateFixture(&definition);
}

void PhysicsWorld::SyncShapes()
{
    for (Collider2D* collider : _colliders) {
        Rigidbody2D* attached = collider->AttachedRigidbody();
        b2Body* body = attached ? attached->_body : collider->_ownBody;
        // A collider without a fixture and with nothing changed has no size yet.
        const bool stale = collider->_shapeChanged || Rescaled(RecordOf(body).scale, collider->_builtScale) ||
                           (collider->_fixture && collider->_fixture->GetBody() != body);
        if (!stale)
            continue;
        DestroyShape(*collider);
        BuildShape(*collider, body);
    }
}

// Static bodies are skipped: the solver does not move them, so their rectangles lead.
void PhysicsWorld::WriteBackMoves()
{
    for (const auto& record : _bodies) {
        if (record->body->GetType() == b2_staticBody)
            continue;
        const Vector2 position = FromWorld(record->body->GetPosition());
        // Small drift is not lost, since the record stays put until the sum counts: at 0.004 units
        // a step, the third step (0.012) is written.
        if (Moved(position, record->position)) {
            record->object->Rect().SetWorldPosition(position);
            record->position = position;
        }
    }
}

// The time must be above zero, as moves divide by it. Trigger handlers run last, once Box2D has
// finished its step, so they may add or remove components.
void PhysicsWorld::Step(float seconds)
{
    SyncBodies();
    SyncShapes();
    // A move goes as fast as the solver lets a body go, over as many steps as it takes.
    std::vector<std::pair<BodyRecord*, Vector2>> moving;
    for (Rigidbody2D* rigidbody : _rigidbodies) {
        if (!rigidbody->_moveTarget)
            continue;
        BodyRecord& record = RecordOf(rigidbody->_body);
        const b2Vec2 way = ToWorld(*rigidbody->_moveTarget) - record.body->GetPosition();
        // Already at the target: the move ends and the body keeps its velocity.
        if (!Moved(FromWorld(way), {})) {
            rigidbody->_moveTarget.reset();
            continue;
        }
        // Asks for the whole way in one step and lets the solver cut it: 500 canvas units take
        // three steps of 200, 200 and 100.
        record.body->SetLinearVelocity((1.0f / seconds) * way);
        moving.emplace_back(&record, record.position);
    }
    _world->Step(seconds, VelocityIterations, PositionIterations);
    // The travel speed lasts for the solver's step only and is set anew while the move goes on, so
    // Velocity never reports it between steps.
    for (const auto& [record, before] : moving)
        record->body->SetLinearVelocity(ToWorld(record->rigidbody->_velocityAfterMove));
    WriteBackMoves();
    // A move ends where it arrives, or where solid colliders stop the body short of it.
    for (const auto& [record, before] : moving) {
        Rigidbody2D& rigidbody = *record->rigidbody;
        // A step without progress means the body is blocked; otherwise the move ends once it is
        // within Tolerance of the target.
        if (!Moved(record->position, before) || !Moved(record->position, *rigidbody._moveTarget))
            rigidbody._moveTarget.reset();
    }
    UpdateOverlaps();
}

// Finds the overlaps by asking the world instead of using Box2D's contacts, which need a dynamic
// body in the pair; a kinematic trigger thus also meets static and kinematic colliders.
void PhysicsWorld::UpdateOverlaps()
{
    std::vector<Overlap> current;
    Candidates candidates;
    for (Collider2D* trigger : _colliders) {
        b2Fixture* fixture = trigger->_fixture;
        if (!fixture || !trigger->_isTrigger)
            continue;
        const b2Body* body = fixture->GetBody();
        candidates.found.clear();
        // The boxes give a rough choice only; b2TestOverlap below decides on the real shapes.
        _world->QueryAABB(&candidates, fixture->GetAABB(0));
        for (b2Fixture* found : candidates.found) {
            // The same body means the trigger itself or another collider attached to the same
            // rigidbody.
            const b2Body* otherBody = found->GetBody();
            // Two static colliders never meet: neither moves.
            if (otherBody == body || (body->GetType() == b2_staticBody && otherBody->GetType() == b2_staticBody))
                continue;
            if (!b2TestOverlap(fixture->GetShape(), 0, found->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
                continue;
            Collider2D* other = ColliderOf(found);
            // Ordered by address, so two triggers that find each other give the same pair twice,
            // and unique can drop one.
            current.push_back(std::minmax(trigger, other));
        }
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    std::vector<Overlap> ended;
    std::vector<Overlap> began;
    // Both lists must be sorted alike. With AB and AC before and AC and BC now, AB has ended, BC
    // has begun and AC is not told again.
    std::set_difference(_overlaps.begin(), _overlaps.end(), current.begin(), current.end(), std::back_inserter(ended));
    std::set_difference(current.begin(), current.end(), _overlaps.begin(), _overlaps.end(), std::back_inserter(began));
    // Stored before any handler runs, so that a collider removed by a handler is erased from the
    // new list.
    _overlaps = std::move(current);
    // The handlers may destroy or disable what they hear of: each call checks that both are
    // still in the world.
    for (const Overlap& overlap : ended)
        Tell(overlap.first, overlap.second, false);
    // Exits come first: an object passing from one trigger to another in one step hears of leaving
    // before entering.
    for (const Overlap& overlap : began)
        Tell(overlap.first, overlap.second, true);
}

// Tells the handlers on the first collider's object, then those on the second's, if both colliders
// are still in the world by then.
void PhysicsWorld::Tell(Collider2D* first, Collider2D* second, bool entered)
{
    const Handle<Collider2D> a(first);
    const Handle<Collider2D> b(second);
    auto tellObjectOf = [entered](const Handle<Collider2D>& self, const Handle<Collider2D>& other) {
        if (!self || !other || !self->_world || !other->_world)
            return;
        // The list is complete before the first call, so a handler that adds or removes components
        // does not disturb the loop.
        std::vector<Handle<Component>> handlers;
        for (TriggerHandler2D* handler : self->Object().GetComponents<TriggerHandler2D>())
            handlers.emplace_back(dynamic_cast<Component*>(handler));
        for (const Handle<Component>& handler : handlers) {
            Component* component = handler.Get();
            // Asked again before each call, since the handler before may have destroyed or
            // disabled any of the three.
            if (!component || !component->IsActiveAndEnabled() || !self || !other || !self->_world || !other->_world)
                continue;
            auto* listener = dynamic_cast<TriggerHandler2D*>(component);
            if (entered)
                listener->OnTriggerEnter2D(*other.Get());
            else
                listener->OnTriggerExit2D(*other.Get());
        }
    };
    tellObjectOf(a, b);
    tellObjectOf(b, a);
}

} // namespace Engine
