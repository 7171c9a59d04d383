/*
 * Plays tweens against a host whose frames have a set length, so that every expected value can be
 * worked out from the number of steps. A frame lasts 0.05 s unless a test calls SetFrameSeconds.
 * Tests make a tween, step the host, and read the object or a captured local; the tween's handle
 * is kept where it must be paused, killed or asked whether it is still active. The last test needs
 * no scene and evaluates the easing curves directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Tweens;
using Engine::Vector2;

class TweenTest : public Testing::SceneTest {};

TEST_F(TweenTest, TweenMadeDuringAFrameStartsInTheNextOne)
{
    auto* object = Create("mover");
    struct Starter : Engine::Component {
        void Update() override
        {
            // Without this guard each Update would start another move on the same rectangle.
            if (!started)
                Tweens::MoveAnchoredX(Rect(), 100, 0.1f)->SetEase(Engine::Ease::Linear);
            started = true;
        }
        bool started = false;
    };
    object->AddComponent<Starter>();
    host->Step();
    // The tween exists by now but has played nothing; the next frame plays 0.05 s of its 0.1 s,
    // which gives 50.
    EXPECT_FLOAT_EQ(object->Rect().AnchoredPosition().x, 0);
    host->Step();
    EXPECT_NEAR(object->Rect().AnchoredPosition().x, 50, 1e-3);
}

TEST_F(TweenTest, MoveLandsExactlyAtItsDuration)
{
    auto* object = Create("mover");
    auto tween = Tweens::MoveAnchored(object->Rect(), {100, 0}, 0.2f);
    tween->SetEase(Engine::Ease::Linear);
    bool completed = false;
    tween->OnComplete([&] { completed = true; });
    // Made outside a frame, this tween counts its first step in full: 0.1 s of 0.2 s is half the
    // way.
    host->Step(2);
    EXPECT_NEAR(object->Rect().AnchoredPosition().x, 50, 1e-3);
    EXPECT_FALSE(completed);
    host->Step(2);
    EXPECT_FLOAT_EQ(object->Rect().AnchoredPosition().x, 100);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuad)
{
    auto* object = Create("mover");
    Tweens::MoveAnchoredX(object->Rect(), 100, 0.2f);
    host->Step(2); // 0.1 s of 0.2 s played
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x is 75, where a linear move would be at
    // 50.
    EXPECT_NEAR(object->Rect().AnchoredPosition().x, 100 * Engine::Evaluate(Engine::Ease::OutQuad, 0.5f), 1e-3);
    EXPECT_NEAR(Engine::Evaluate(Engine::Ease::OutQuad, 0.5f), 0.75f, 1e-6);
}

TEST_F(TweenTest, DelayPingPongLoopsPauseAndResume)
{
    // Outside the range 0 to 10, so it shows that the setter has not been called yet.
    float value = -1;
    auto tween = Tweens::Value(0, 10, 0.1f, [&](float v) { value = v; });
    tween->SetEase(Engine::Ease::Linear).SetDelay(0.12f).SetLoops(2, Engine::LoopType::Yoyo);
    host->Step(2);
    EXPECT_EQ(value, -1) << "nothing happens during the delay";
    // Three frames make 0.15 s. Taking off the delay of 0.12 leaves 0.03 of the 0.1 s loop, which
    // is 3.
    host->Step(1);
    EXPECT_NEAR(value, 3, 1e-3) << "what the last frame left of the delay counts";
    tween->Pause();
    host->Step(5);
    EXPECT_NEAR(value, 3, 1e-3);
    tween->Play();
    // Paused frames add no time: 0.03 + 0.05 = 0.08 s, which is 8. The next frame reaches 0.13 s,
    // 0.03 into the way back, so 10 - 3 = 7.
    host->Step(1);
    EXPECT_NEAR(value, 8, 1e-3);
    host->Step(1);
    EXPECT_NEAR(value, 7, 1e-3) << "the second loop goes back";
    host->Step(2);
    EXPECT_NEAR(value, 0, 1e-4);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd)
{
    auto* a = Create("a");
    auto* b = Create("b");
    int completions = 0;
    auto killed = Tweens::MoveAnchoredX(a->Rect(), 100, 1.0f);
    killed->SetEase(Engine::Ease::Linear).OnComplete([&] { ++completions; });
    auto completed = Tweens::Scale(b->Rect(), 2.0f, 1.0f);
    completed->OnComplete([&] { ++completions; });
    host->Step(3);
    killed->Kill();
    const float stoppedAt = a->Rect().AnchoredPosition().x;
    completed->Complete();
    host->Step(3);
    EXPECT_FLOAT_EQ(a->Rect().AnchoredPosition().x, stoppedAt);
    EXPECT_GT(stoppedAt, 0);
    EXPECT_EQ(b->Rect().LocalScale(), Vector2(2, 2));
    // Only Complete runs the completion callback; the killed tween keeps silent even in the later
    // frames.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenBoundToAnObjectDiesWithItWithoutCompleting)
{
    auto* object = Create("fading");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    bool completed = false;
    auto fade = Tweens::Fade(*group, 0, 0.5f);
    fade->OnComplete([&] { completed = true; });
    bool called = false;
    // Due at 0.2 s, while the object is destroyed after 0.1 s, so both this call and the fade are
    // still pending then.
    group->Invoke([&] { called = true; }, 0.2f);
    host->Step(2);
    scene->Destroy(object);
    // A whole second, well past the end of the fade and of the delayed call. The group and the
    // object must not be touched from here on.
    host->Step(20);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EndlessLoopOfZeroLengthDoesNotHang)
{
    int updates = 0;
    // With no length, any frame could hold endlessly many loops; the test passes only if each step
    // returns.
    auto tween = Tweens::Value(0, 1, 0, [&](float) { ++updates; });
    tween->SetLoops(-1);
    host->Step(3);
    EXPECT_GE(updates, 2);
    // An endless tween does not finish by itself, and its setter refers to a local of this test.
    tween->Kill();
}

TEST_F(TweenTest, ARepeatedCallRunsOncePerIntervalEvenOverALongFrameAndHoldsWhilePaused)
{
    int calls = 0;
    auto tween = Tweens::RepeatedCall(0.2f, [&] { ++calls; });
    host->Step(3); // 0.1 s played: the first frame only starts it
    EXPECT_EQ(calls, 0);
    host->Step(2);
    EXPECT_EQ(calls, 1);
    // Played so far: 0.2 s. This frame takes it to 0.9 s, past 0.4, 0.6 and 0.8, so three calls
    // are added and 0.1 s of the next interval is left over.
    host->SetFrameSeconds(0.7f);
    host->Step();
    EXPECT_EQ(calls, 4) << "a long frame plays every interval it covers";
    host->SetFrameSeconds(0.05f);
    tween->Pause();
    host->Step(20);
    EXPECT_EQ(calls, 4);
    tween->Play();
    host->Step(2); // the rest of the interval it was in
    EXPECT_EQ(calls, 5);
    tween->Kill();
    host->Step(10);
    EXPECT_EQ(calls, 5);
}

TEST_F(TweenTest, ALoopCallbackThatPausesOrKillsItsTweenStopsTheLoopsLeftInThatFrame)
{
    int paused = 0;
    // The type is written out because the lambda names the variable it initialises, which auto
    // forbids. The capture must be by reference, as the pointer is assigned only after
    // RepeatedCall returns.
    Engine::TweenPtr pausing = Tweens::RepeatedCall(0.1f, [&] {
        ++paused;
        pausing->Pause();
    });
    int killed = 0;
    Engine::TweenPtr killing = Tweens::RepeatedCall(0.1f, [&] {
        ++killed;
        killing->Kill();
    });
    host->Step();
    // Long enough for five intervals of 0.1 s, yet each callback may run just once.
    host->SetFrameSeconds(0.5f);
    host->Step();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(killing->IsActive());
    pausing->Play();
    // Two frames of 0.05 s make one interval, so the first after Play must bring no call and the
    // second must.
    host->SetFrameSeconds(0.05f);
    host->Step();
    EXPECT_EQ(paused, 1) << "the rest of the long frame came after the pause";
    host->Step();
    EXPECT_EQ(paused, 2) << "a whole interval after Play";
    pausing->Kill();
}

TEST_F(TweenTest, TheLastLoopCallsItsLoopCallbackBeforeTheCompletion)
{
    std::string calls;
    auto tween = Tweens::Value(0, 1, 0.1f, [](float) {});
    tween->SetLoops(2).OnLoopComplete([&] { calls += "loop "; }).OnComplete([&] { calls += "complete"; });
    // Two loops of 0.1 s take four frames; the two spare ones would reveal a callback that ran
    // again.
    host->Step(6);
    EXPECT_EQ(calls, "loop loop complete");
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Relies on the curves being numbered from 0 without gaps up to InOutBounce; one added after
    // it would be left out of this loop.
    for (int e = 0; e <= static_cast<int>(Engine::Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Engine::Ease>(e);
        EXPECT_NEAR(Engine::Evaluate(ease, 0), 0, 1e-4) << e;
        EXPECT_NEAR(Engine::Evaluate(ease, 1), 1, 1e-4) << e;
    }
}

} // namespace
