/*
 * Checks which delayed calls, routines and tweens end when a screen's timed work is stopped, and
 * which go on. What decides is the owner of the work, not the object it acts on. The fixture
 * therefore has a picture inside the screen and a component outside it, and both start work of the
 * same kinds before the stop.
 */
#include <gtest/gtest.h>

#include "engine/Core/RoutineRunner.h"
#include "engine/Core/TimedWork.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Routine;

Routine CountFrames(int* frames)
{
    // Waits before it counts, so the counter grows by one for each frame in which the routine is
    // resumed.
    for (;;) {
        co_await Engine::NextFrame{};
        ++*frames;
    }
}

// A screen with a picture on it, and a controller outside it that slides it.
class TimedWorkTest : public Testing::SceneTest {
protected:
    TimedWorkTest()
    {
        screen = Create("Screen");
        Engine::SceneObject* part = Create("Part", screen);
        picture = part->AddComponent<Engine::Image>();
        outside = Create("Controller")->AddComponent<Engine::Image>();
    }

    Engine::SceneObject* screen = nullptr;
    Engine::Image* picture = nullptr;
    Engine::Image* outside = nullptr;
};

TEST_F(TimedWorkTest, StoppingAScreensWorkEndsWhatItRunsAndSparesWhatOthersRunOnIt)
{
    bool screenCalled = false;
    bool outsideCalled = false;
    int screenFrames = 0;
    int outsideFrames = 0;
    float ownedValue = 0;
    picture->Invoke([&] { screenCalled = true; }, 0.5f);
    picture->StartRoutine(CountFrames(&screenFrames));
    Engine::Tweens::Fade(*picture, 0, 1.0f);
    Engine::Tweens::Value(0, 1, 1.0f, [&](float value) { ownedValue = value; })->SetOwner(picture);
    outside->Invoke([&] { outsideCalled = true; }, 0.5f);
    outside->StartRoutine(CountFrames(&outsideFrames));
    // Acts on the screen but is owned from outside, so it has to survive the stop and reach 500.
    Engine::Tweens::MoveAnchoredX(screen->Rect(), 500, 1.0f)->SetOwner(outside);
    host->Step(2);

    Engine::TimedWork::StopWithin(*screen);
    // Taken right after the stop: the two started frames have already moved these values, so they
    // are compared with this state and not with zero.
    const float alpha = picture->GetColor().a;
    const float value = ownedValue;
    const int frames = screenFrames;
    // Longer than the 0.5 second calls and the 1 second tweens, so whatever was spared has time to
    // finish.
    host->StepSeconds(1.5f);

    EXPECT_FALSE(screenCalled);
    EXPECT_EQ(screenFrames, frames);
    EXPECT_EQ(picture->GetColor().a, alpha);
    EXPECT_EQ(ownedValue, value);
    EXPECT_TRUE(outsideCalled);
    EXPECT_GT(outsideFrames, frames);
    EXPECT_EQ(screen->Rect().AnchoredPosition().x, 500) << "the slide a controller outside runs goes on";
}

TEST_F(TimedWorkTest, ATweenWhoseTargetGoesBeforeItsOwnerEndsSilently)
{
    Engine::Tweens::Fade(*picture, 0, 1.0f)->SetOwner(outside);
    host->Step();
    // The picture's parent is the screen, so the tween loses its target at once while its owner
    // lives on.
    scene->DestroyImmediate(picture->Object().Parent());
    host->Step();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0u);
}

} // namespace
