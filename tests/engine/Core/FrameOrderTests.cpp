/*
 * Fixes the order of the steps within a frame and the frame in which each kind of wait resumes.
 * Components, routines, tweens, triggers and the draw step append to a shared list or a local log,
 * often with the frame number, while the host advances the scene step by step. Routines run at
 * once up to their first wait, so what they log before it belongs to the frame count at the time
 * they are started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Loop.h"
#include "engine/Core/MainThread.h"
#include "engine/Core/RoutineRunner.h"
#include "engine/Core/Time.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Physics2D/Rigidbody2D.h"
#include "engine/Physics2D/TriggerHandler2D.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Routine;

// Shared by the loggers and the callbacks below. It outlives each test, so the fixture's
// constructor empties it.
std::vector<std::string> steps;

class StepLogger : public Engine::Component {
public:
    bool destroyInLateUpdate = false;

protected:
    void Update() override { steps.push_back("Update " + std::to_string(Engine::Time::FrameCount())); }
    // Destroying the object here does not end it at once: OnDestroy is logged after the draw and
    // the end of the frame, so the object still takes part in the rest of its last frame.
    void LateUpdate() override
    {
        steps.push_back("LateUpdate " + std::to_string(Engine::Time::FrameCount()));
        if (destroyInLateUpdate)
            GetScene().Destroy(&Object());
    }
    void OnDestroy() override { steps.push_back("destroyed"); }
};

class TriggerLogger : public Engine::Component, public Engine::TriggerHandler2D {
public:
    // Stays 0 until a trigger is entered. Frames that have run count from 1, so 0 cannot be
    // mistaken for one.
    long long enteredInFrame = 0;

    void OnTriggerEnter2D(Engine::Collider2D&) override
    {
        steps.push_back("trigger");
        enteredInFrame = Engine::Time::FrameCount();
    }
};

Routine Waits(std::vector<std::string>* log)
{
    log->push_back("start " + std::to_string(Engine::Time::FrameCount()));
    co_await Engine::NextFrame{};
    log->push_back("next frame " + std::to_string(Engine::Time::FrameCount()));
    co_await Engine::EndOfFrame{};
    log->push_back("end of frame " + std::to_string(Engine::Time::FrameCount()));
    // Awaited from within the end of a frame, this waits for the end of the next one and does not
    // resume again in the same frame.
    co_await Engine::EndOfFrame{};
    log->push_back("end of frame " + std::to_string(Engine::Time::FrameCount()));
}

Routine Inner(std::vector<std::string>* log)
{
    log->push_back("inner begins");
    co_await Engine::WaitSeconds{0.1f};
    log->push_back("inner ends " + std::to_string(Engine::Time::FrameCount()));
}

Routine Outer(std::vector<std::string>* log)
{
    // The caller goes on in the same frame in which the inner routine ends; awaiting costs no
    // extra frame.
    co_await Inner(log);
    log->push_back("outer goes on " + std::to_string(Engine::Time::FrameCount()));
}

class FrameOrderTest : public Testing::SceneTest {
protected:
    FrameOrderTest() { steps.clear(); }

    // A box of that size centred at that canvas point, a kinematic body or a static sensor.
    Engine::SceneObject* Box(const std::string& name, Engine::Vector2 centre, bool sensor)
    {
        Engine::SceneObject* object = Create(name);
        // With both anchors at zero the anchored position counts from the canvas's zero corner, so
        // centre can be given as a canvas point.
        object->Rect().SetAnchors({0, 0}, {0, 0});
        object->Rect().SetAnchoredPosition(centre);
        auto* collider = object->AddComponent<Engine::BoxCollider2D>();
        collider->SetSize({20, 20});
        collider->SetIsTrigger(sensor);
        if (!sensor)
            object->AddComponent<Engine::Rigidbody2D>()->SetType(Engine::Rigidbody2D::BodyType::Kinematic);
        return object;
    }
};

TEST_F(FrameOrderTest, OneFrameRunsItsStepsInOrder)
{
    Engine::SceneObject* object = Create("logger");
    auto* logger = object->AddComponent<StepLogger>();
    host->Step(); // Start happens here
    // Drops what the first frame logged, so the list below holds the second frame alone.
    steps.clear();
    Engine::MainThread::Post([] { steps.push_back("main thread"); });
    // The lambda captures nothing, since the closure is gone after this statement while the
    // routine still has to run. It stops at NextFrame right away and so logs nothing before the
    // step.
    logger->StartRoutine([]() -> Routine {
        co_await Engine::NextFrame{};
        steps.push_back("routine");
        co_await Engine::EndOfFrame{};
        steps.push_back("end of frame");
    }());
    // Even a delay of zero waits for the tween step, after the routine has resumed.
    Engine::Tweens::DelayedCall(0, [] { steps.push_back("tween"); });
    // Boxes 20 wide centred at 500 and 505 overlap by 15, so the trigger is entered in the very
    // next step.
    Box("Sensor", {500, 500}, true)->AddComponent<TriggerLogger>();
    Box("Item", {505, 500}, false);
    // The subscription must be kept in a variable; dropped, it would disconnect the handler before
    // the frame is drawn.
    auto draw = Engine::Loop::DrawStep().Subscribe([] { steps.push_back("draw"); });
    logger->destroyInLateUpdate = true;
    host->Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"main thread", "Update 2", "routine", "tween", "trigger", "LateUpdate 2",
                                               "draw", "end of frame", "destroyed"}));
    EXPECT_EQ(scene->Find("logger"), nullptr);
}

TEST_F(FrameOrderTest, TriggersSeeWhereTheFramesTweensPutThings)
{
    auto* sensor = Box("Sensor", {540, 500}, true)->AddComponent<TriggerLogger>();
    Engine::SceneObject* item = Box("Item", {200, 500}, false);
    long long reachedInFrame = 0;
    // The item's box meets the sensor's once its centre passes 520.
    Engine::Tweens::MoveAnchoredX(item->Rect(), 540, 1.0f)->SetEase(Engine::Ease::Linear).OnUpdate([&] {
        if (reachedInFrame == 0 && item->Rect().AnchoredPosition().x > 520.5f)
            reachedInFrame = Engine::Time::FrameCount();
    });
    // Longer than the tween's one second, so the item reaches its goal within the run.
    host->StepSeconds(1.2f);
    // Both frame numbers start at 0, so without this the comparison would also pass if nothing had
    // moved or met.
    ASSERT_GT(reachedInFrame, 0);
    EXPECT_EQ(sensor->enteredInFrame, reachedInFrame);
}

TEST_F(FrameOrderTest, RoutineWaitsResumeInTheirFrames)
{
    std::vector<std::string> log;
    auto* owner = Create("owner")->AddComponent<StepLogger>();
    host->Step(); // frame 1
    owner->StartRoutine(Waits(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"})) << "a routine runs at once up to its first wait";
    // Runs frames 2 to 4. The routine ends in frame 3, so the last of them adds nothing.
    host->Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "next frame 2", "end of frame 2", "end of frame 3"}));
}

TEST_F(FrameOrderTest, AwaitedRoutineRunsInsideItsCaller)
{
    std::vector<std::string> log;
    auto* owner = Create("owner")->AddComponent<StepLogger>();
    owner->StartRoutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins"}));
    host->Step(); // t = 0.05
    EXPECT_EQ(log.size(), 1u);
    host->Step(); // t = 0.10
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner ends 2", "outer goes on 2"}));
}

TEST_F(FrameOrderTest, WaitUntilResumesInTheFirstStepWhereItsConditionHolds)
{
    int flag = 0;
    std::vector<std::string> log;
    auto* owner = Create("owner")->AddComponent<StepLogger>();
    // The pointers are parameters because a coroutine keeps copies of its parameters, whereas
    // captures would live in a closure that is gone once this statement ends.
    owner->StartRoutine([](int* value, std::vector<std::string>* out) -> Routine {
        const std::string label = "flag set";
        // Carries a string by value, so the condition can only hold if its own copy is still
        // intact when it is asked frames later.
        auto ready = [value, label] { return *value == 1 && !label.empty(); };
        co_await Engine::WaitUntil{std::move(ready)};
        out->push_back("resumed " + std::to_string(Engine::Time::FrameCount()));
        // A condition that already holds does not wait at all.
        co_await Engine::WaitUntil{[value] { return *value == 1; }};
        out->push_back("no wait " + std::to_string(Engine::Time::FrameCount()));
    }(&flag, &log));
    host->Step(3);
    EXPECT_TRUE(log.empty());
    // Set between frames 3 and 4, so frame 4 is the first whose check can succeed.
    flag = 1;
    host->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"resumed 4", "no wait 4"}));
}

TEST_F(FrameOrderTest, DeactivatingTheOwnerStopsItsRoutines)
{
    int ticks = 0;
    Engine::SceneObject* object = Create("owner");
    auto* owner = object->AddComponent<StepLogger>();
    const Engine::RoutineId id = owner->StartRoutine([](int* counter) -> Routine {
        for (;;) {
            co_await Engine::NextFrame{};
            ++*counter;
        }
    }(&ticks));
    host->Step(2);
    EXPECT_EQ(ticks, 2);
    // This stops the routine for good: after the object is active again the count stays at 2 and
    // the id is no longer running.
    object->SetActive(false);
    host->Step(2);
    object->SetActive(true);
    host->Step(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(Engine::RoutineRunner::IsRunning(id));
}

TEST_F(FrameOrderTest, MainThreadWorkPostedFromWorkLandsInALaterFrame)
{
    std::vector<long long> frames;
    Engine::MainThread::Post([&] {
        frames.push_back(Engine::Time::FrameCount());
        // Posted while frame 1 works through its queue, yet run in frame 2, so work that keeps
        // posting itself cannot hold up a frame.
        Engine::MainThread::Post([&] { frames.push_back(Engine::Time::FrameCount()); });
    });
    host->Step(2);
    EXPECT_EQ(frames, (std::vector<long long>{1, 2}));
}

TEST_F(FrameOrderTest, UnchangedFrameDrawsNothing)
{
    Create("still")->AddComponent<Engine::Image>();
    host->Step();
    EXPECT_TRUE(host->LastFrameDrew());
    host->Step();
    EXPECT_FALSE(host->LastFrameDrew());
    // A move is enough to make the next frame draw again, after one in which nothing had changed.
    scene->Find("still")->Rect().SetAnchoredPosition({5, 5});
    host->Step();
    EXPECT_TRUE(host->LastFrameDrew());
}

} // namespace
