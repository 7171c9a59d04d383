#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Loop.h"
#include "engine/Core/MainThread.h"
#include "engine/Core/RoutineRunner.h"
#include "engine/Core/Time.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Routine;

std::vector<std::string> steps;

class StepLogger : public Engine::Component {
public:
    bool destroyInLateUpdate = false;

protected:
    void Update() override { steps.push_back("Update " + std::to_string(Engine::Time::FrameCount())); }
    void LateUpdate() override
    {
        steps.push_back("LateUpdate " + std::to_string(Engine::Time::FrameCount()));
        if (destroyInLateUpdate)
            GetScene().Destroy(&Object());
    }
    void OnDestroy() override { steps.push_back("destroyed"); }
};

Routine Waits(std::vector<std::string>* log)
{
    log->push_back("start " + std::to_string(Engine::Time::FrameCount()));
    co_await Engine::NextFrame{};
    log->push_back("next frame " + std::to_string(Engine::Time::FrameCount()));
    co_await Engine::EndOfFrame{};
    log->push_back("end of frame " + std::to_string(Engine::Time::FrameCount()));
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
    co_await Inner(log);
    log->push_back("outer goes on " + std::to_string(Engine::Time::FrameCount()));
}

class FrameOrderTest : public Testing::SceneTest {
protected:
    FrameOrderTest() { steps.clear(); }
};

TEST_F(FrameOrderTest, OneFrameRunsItsStepsInOrder)
{
    Engine::SceneObject* object = Create("logger");
    auto* logger = object->AddComponent<StepLogger>();
    host->Step(); // Start happens here
    steps.clear();
    Engine::MainThread::Post([] { steps.push_back("main thread"); });
    logger->StartRoutine([]() -> Routine {
        co_await Engine::NextFrame{};
        steps.push_back("routine");
        co_await Engine::EndOfFrame{};
        steps.push_back("end of frame");
    }());
    Engine::Tweens::DelayedCall(0, [] { steps.push_back("tween"); });
    auto draw = Engine::Loop::DrawStep().Subscribe([] { steps.push_back("draw"); });
    logger->destroyInLateUpdate = true;
    host->Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"main thread", "Update 2", "routine", "tween", "LateUpdate 2", "draw",
                                               "end of frame", "destroyed"}));
    EXPECT_EQ(scene->Find("logger"), nullptr);
}

TEST_F(FrameOrderTest, RoutineWaitsResumeInTheirFrames)
{
    std::vector<std::string> log;
    auto* owner = Create("owner")->AddComponent<StepLogger>();
    host->Step(); // frame 1
    owner->StartRoutine(Waits(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"})) << "a routine runs at once up to its first wait";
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
    owner->StartRoutine([](int* value, std::vector<std::string>* out) -> Routine {
        const std::string label = "flag set";
        auto ready = [value, label] { return *value == 1 && !label.empty(); };
        co_await Engine::WaitUntil{std::move(ready)};
        out->push_back("resumed " + std::to_string(Engine::Time::FrameCount()));
        // A condition that already holds does not wait at all.
        co_await Engine::WaitUntil{[value] { return *value == 1; }};
        out->push_back("no wait " + std::to_string(Engine::Time::FrameCount()));
    }(&flag, &log));
    host->Step(3);
    EXPECT_TRUE(log.empty());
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
    scene->Find("still")->Rect().SetAnchoredPosition({5, 5});
    host->Step();
    EXPECT_TRUE(host->LastFrameDrew());
}

} // namespace
