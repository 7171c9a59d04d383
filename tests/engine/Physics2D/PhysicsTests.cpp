/*
 * Tests 2D physics through scene objects: bodies are moved by velocity, by tween, by pointer or by
 * their rectangle, and the tests read back positions and trigger events. Small helpers build
 * walls, balls and sensors at points measured from the parent's bottom-left corner. A wall or
 * sensor has a collider but no body, while a ball has both. Time moves in 50 ms frames, so the
 * expected places follow from speed times time. The rectangle and the body must agree after
 * stepping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Input/InputAction.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Physics2D/CircleCollider2D.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Physics2D/Rigidbody2D.h"
#include "engine/Physics2D/TriggerHandler2D.h"
#include "engine/Tween/Tweens.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Rigidbody2D;
using Engine::SceneObject;
using Engine::Vector2;
using BodyType = Engine::Rigidbody2D::BodyType;

// Counts what its object hears of triggers, naming the other object.
class TriggerRecorder : public Engine::Component, public Engine::TriggerHandler2D {
public:
    // Names in the order they came, so the list gives both who entered and how often.
    std::vector<std::string> entered;
    std::vector<std::string> exited;
    // Deactivates the other object when it enters, as a game hides an item that arrived.
    bool hideWhatEnters = false;

    void OnTriggerEnter2D(Engine::Collider2D& other) override
    {
        // Noted before the other object is hidden. The hiding happens inside the callback, so the
        // physics must bear an object leaving while it reports contacts.
        entered.push_back(other.Object().Name());
        if (hideWhatEnters)
            other.Object().SetActive(false);
    }
    void OnTriggerExit2D(Engine::Collider2D& other) override { exited.push_back(other.Object().Name()); }
};

// Moves its body to wherever the pointer's position action says, as a game that follows a finger.
class PointerFollower : public Engine::Component {
public:
    // Must be set before the pointer first moves, since the handler uses it unchecked. Awake
    // itself does not need it, so setting it right after AddComponent is early enough.
    Engine::Canvas* canvas = nullptr;

protected:
    void Awake() override
    {
        _point.AddBinding("<Mouse>/position");
        _point.Enable();
        Listen(_point.Performed, [this](const Engine::InputAction& action) {
            // Asks the body to move instead of placing the rectangle, so that walls can stop it on
            // the way. The pointer is in screen pixels and is turned into canvas units first.
            GetComponent<Rigidbody2D>()->MovePosition(canvas->ScreenToCanvas(action.ReadValue<Vector2>()));
        });
    }

private:
    Engine::InputAction _point{"Point", Engine::InputAction::Type::Value};
};

class PhysicsTest : public Testing::SceneTest {
protected:
    // An object whose pivot, at its centre, stands at that point of its parent (from the parent's
    // bottom-left corner, in the parent's units).
    SceneObject* At(const std::string& name, Vector2 centre, Vector2 size, SceneObject* parent = nullptr)
    {
        SceneObject* object = Create(name, parent);
        // With both anchors on the parent's corner, the anchored position is a plain offset from
        // there and the size delta is the full size.
        object->Rect().SetAnchors({0, 0}, {0, 0});
        object->Rect().SetAnchoredPosition(centre);
        object->Rect().SetSizeDelta(size);
        return object;
    }
    SceneObject* Wall(const std::string& name, Vector2 centre, Vector2 size, SceneObject* parent = nullptr)
    {
        SceneObject* wall = At(name, centre, size, parent);
        // No Rigidbody2D is added, so the wall stays put and two walls do not notice each other.
        wall->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }
    SceneObject* Ball(const std::string& name, Vector2 centre, float radius, BodyType type = BodyType::Dynamic,
                      SceneObject* parent = nullptr)
    {
        SceneObject* ball = At(name, centre, {2 * radius, 2 * radius}, parent);
        // The type is set before the collider is added. The rectangle is as wide as the circle's
        // diameter, with the body at its centre.
        ball->AddComponent<Rigidbody2D>()->SetType(type);
        ball->AddComponent<Engine::CircleCollider2D>()->SetRadius(radius);
        return ball;
    }
    SceneObject* Sensor(const std::string& name, Vector2 centre, Vector2 size)
    {
        SceneObject* sensor = Wall(name, centre, size);
        sensor->GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
        return sensor;
    }
};

// A ball following the pointer inside a room of four walls: the canvas at two screen widths, the
// room drawn at two scales.
struct FollowCase {
    const char* name;
    int pixelWidth;
    float roomScale;
};

class PointerFollowTest : public PhysicsTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(PointerFollowTest, ADynamicCircleFollowsThePointerUntilAWallStopsIt)
{
    const FollowCase& which = GetParam();
    canvas->SetScreenSize(which.pixelWidth, which.pixelWidth * 16 / 9);
    SceneObject* room = At("Room", {0, 0}, {1080, 1920});
    // The pivot moves to the corner so that scaling grows the room from there. A room point then
    // becomes a canvas point by one multiplication: (600, 900) at scale 0.5 is (300, 450).
    room->Rect().SetPivot({0, 0});
    room->Rect().SetLocalScale({which.roomScale, which.roomScale});
    // Inside: x from 200 to 800, y from 600 to 1400, room units.
    Wall("Right", {820, 1000}, {40, 880}, room);
    Wall("Left", {180, 1000}, {40, 880}, room);
    Wall("Top", {500, 1420}, {680, 40}, room);
    Wall("Bottom", {500, 580}, {680, 40}, room);
    SceneObject* ball = Ball("Ball", {500, 1000}, 30, BodyType::Dynamic, room);
    ball->AddComponent<PointerFollower>()->canvas = canvas;
    auto roomPoint = [&](Vector2 point) { return point * which.roomScale; };
    auto ballInRoom = [&] { return ball->Rect().WorldPosition() / which.roomScale; };

    host->MoveTo(roomPoint({600, 900}));
    host->Step(2);
    EXPECT_NEAR(ballInRoom().x, 600, 0.5f);
    EXPECT_NEAR(ballInRoom().y, 900, 0.5f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Position().x / which.roomScale, 600, 0.5f);

    // Far past the right wall: the ball stops against it and stays there.
    float furthest = 0;
    // The target lies 240 units beyond the wall's face. The ball's centre can come no nearer to
    // that face than its radius: 800 - 30 = 770, give or take 2.5.
    host->MoveTo(roomPoint({1040, 900}));
    for (int frame = 0; frame < 10; ++frame) {
        host->Step();
        furthest = std::max(furthest, ballInRoom().x);
    }
    EXPECT_NEAR(ballInRoom().x, 800 - 30, 2.5f);
    EXPECT_LE(furthest, 800 - 30 + 2.5f);
    EXPECT_NEAR(ballInRoom().y, 900, 0.5f);

    // Being held against the wall must not leave the ball stuck: it follows again as soon as the
    // target is free.
    host->MoveTo(roomPoint({300, 700}));
    host->Step(2);
    EXPECT_NEAR(ballInRoom().x, 300, 0.5f);
    EXPECT_NEAR(ballInRoom().y, 700, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, PointerFollowTest,
                         ::testing::Values(FollowCase{"PhoneAtItsSize", 1080, 1}, FollowCase{"HalfScreenDoubleRoom", 540, 0.5f},
                                           FollowCase{"WideScreenRoomAtTwice", 1620, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Something crossing a sensor, or stopping inside it.
struct SensorCase {
    const char* name;
    BodyType type;
    bool byTween; // else by its velocity
    // Used by the tween alone. 540 is the sensor's centre, 900 lies well past it.
    float endX;
    int exits;
};

class SensorTest : public PhysicsTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SensorTest, ASensorTellsBothObjectsOnceOfEachEntryAndExit)
{
    const SensorCase& which = GetParam();
    // The sensor covers x from 490 to 590. With its radius of 20, the ball touches it from x = 470
    // and leaves at 610; at 400 units per second from 200 that is after about 0.68 s and 1.03 s.
    auto* sensorHears = Sensor("Station", {540, 1000}, {100, 100})->AddComponent<TriggerRecorder>();
    SceneObject* item = Ball("Item", {200, 1000}, 20, which.type);
    auto* itemHears = item->AddComponent<TriggerRecorder>();
    if (which.byTween)
        Engine::Tweens::MoveAnchoredX(item->Rect(), which.endX, 1.5f)->SetEase(Engine::Ease::Linear);
    else
        item->GetComponent<Rigidbody2D>()->SetVelocity({400, 0});

    // A second longer than the tween, so a ball that stops inside also rests there for a while and
    // must not enter again.
    host->StepSeconds(2.5f);
    EXPECT_EQ(sensorHears->entered, (std::vector<std::string>{"Item"}));
    EXPECT_EQ(itemHears->entered, (std::vector<std::string>{"Station"}));
    EXPECT_EQ(sensorHears->exited.size(), static_cast<std::size_t>(which.exits));
    EXPECT_EQ(itemHears->exited.size(), static_cast<std::size_t>(which.exits));
}

INSTANTIATE_TEST_SUITE_P(Movers, SensorTest,
                         ::testing::Values(SensorCase{"DynamicByVelocity", BodyType::Dynamic, false, 0, 1},
                                           SensorCase{"KinematicByTween", BodyType::Kinematic, true, 900, 1},
                                           SensorCase{"KinematicStopsInside", BodyType::Kinematic, true, 540, 0},
                                           SensorCase{"DynamicByTween", BodyType::Dynamic, true, 900, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TwoStaticCollidersNeverMeet)
{
    auto* hears = Sensor("Station", {540, 1000}, {100, 100})->AddComponent<TriggerRecorder>();
    // Covers x from 510 to 610 and so overlaps the sensor by 80 units, yet neither of the two has
    // a body.
    Wall("Cell", {560, 1000}, {100, 100});
    host->StepSeconds(0.5f);
    EXPECT_TRUE(hears->entered.empty());
}

TEST_F(PhysicsTest, AnItemHiddenOnArrivalEntersAgainWhenItComesBack)
{
    auto* station = Sensor("Station", {540, 1000}, {100, 100})->AddComponent<TriggerRecorder>();
    station->hideWhatEnters = true;
    SceneObject* item = Ball("Item", {200, 1000}, 20, BodyType::Kinematic);
    Engine::Tweens::MoveAnchoredX(item->Rect(), 900, 1.0f);
    host->StepSeconds(1.5f);
    ASSERT_FALSE(item->ActiveSelf());
    EXPECT_EQ(station->entered.size(), 1u);
    EXPECT_TRUE(station->exited.empty()) << "a collider that leaves the world says nothing";

    // Put back outside the sensor before it is made active, so the second entry comes from
    // crossing the edge again and not from waking up inside.
    item->Rect().SetAnchoredPosition({200, 1000});
    item->SetActive(true);
    Engine::Tweens::MoveAnchoredX(item->Rect(), 900, 1.0f);
    host->StepSeconds(1.5f);
    EXPECT_EQ(station->entered.size(), 2u);
}

TEST_F(PhysicsTest, AFastBodyDoesNotPassThroughAThinWall)
{
    Wall("Thin", {600, 1000}, {2, 400});
    SceneObject* ball = Ball("Bullet", {100, 1000}, 10);
    // At this speed the ball would cover 1500 units in one frame, far more than the wall's
    // thickness of 2, so checking only where it ends up would miss the wall.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({30000, 0});
    host->StepSeconds(0.5f);
    EXPECT_LT(ball->Rect().WorldPosition().x, 600);
    // It must also end near the wall, whose face is at 599: a ball of radius 10 rests at about
    // 589.
    EXPECT_GT(ball->Rect().WorldPosition().x, 550);
}

TEST_F(PhysicsTest, ARectangleMovedFromOutsideTakesItsBodyAlong)
{
    SceneObject* ball = Ball("Ball", {100, 1000}, 10);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetVelocity({100, 0});
    host->StepSeconds(0.5f);
    EXPECT_NEAR(body->Position().x, 150, 0.5f);
    // The rectangle is moved behind the body's back. The body must take up the new place and keep
    // its velocity: 300 + 100 x 0.5 = 350. The unchanged y of 300 also shows that nothing pulls it
    // down.
    ball->Rect().SetWorldPosition({300, 300});
    host->StepSeconds(0.5f);
    EXPECT_NEAR(body->Position().x, 350, 0.5f);
    EXPECT_NEAR(body->Position().y, 300, 0.5f);
    EXPECT_NEAR(ball->Rect().WorldPosition().x, 350, 0.5f);
    EXPECT_NEAR(body->Velocity().x, 100, 0.01f);
}

TEST_F(PhysicsTest, TimePassesForPhysicsOnlyWhileAWorldHasBodies)
{
    // A second passes before any body exists. Were it saved up, the first frame would move the
    // ball by 1.05 s, to 205, instead of by 0.05 s, to 105.
    host->StepSeconds(1.0f);
    SceneObject* ball = Ball("Ball", {100, 1000}, 10);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({100, 0});
    host->Step();
    EXPECT_NEAR(ball->Rect().WorldPosition().x, 105, 0.5f) << "the idle second before is not stepped now";
    EXPECT_EQ(Engine::Physics2D::BodyCount(*scene), 1u);

    scene->Destroy(ball);
    // The body is counted after a frame, since Destroy need not take effect inside the call.
    host->Step();
    EXPECT_EQ(Engine::Physics2D::BodyCount(*scene), 0u);
}

TEST_F(PhysicsTest, AStaticBodyRefusesToBeMovedByTheWorld)
{
    SceneObject* pillar = Ball("Pillar", {100, 1000}, 10, BodyType::Static);
    pillar->GetComponent<Rigidbody2D>()->MovePosition({300, 1000});
    host->Step();
    // The refusal names the object by its path in the scene, and the rectangle must not have moved
    // from x = 100.
    EXPECT_EQ(CountLog("Error: Rigidbody2D on 'Canvas/Pillar': a static body moves with its rectangle only"), 1);
    EXPECT_NEAR(pillar->Rect().WorldPosition().x, 100, 0.01f);
}

} // namespace
