/*
 * Builds tweens, keeps the running ones in one list and advances them in Step. The animating
 * factories pair a getter, read when the tween starts, with a setter for the blended value, and
 * bind the tween to its target so that it ends with it. Kills mark tweens, and Step drops the
 * marked ones after its loop. Functions that can run callbacks loop over a copy of the list, as a
 * callback may add tweens or clear it.
 */
#include "engine/Tween/Tweens.h"

#include <vector>

#include "engine/Core/SceneObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

namespace {
std::vector<TweenPtr>& Running()
{
    // Built on first use, so it exists whenever the first tween is added.
    static std::vector<TweenPtr> tweens;
    return tweens;
}
} // namespace

TweenPtr Tweens::Add(TweenPtr tween)
{
    Running().push_back(tween);
    return tween;
}

namespace {
float Lerp(float from, float to, float t) { return from + (to - from) * t; }
Vector2 Lerp(Vector2 from, Vector2 to, float t) { return Vector2::Lerp(from, to, t); }

// A tween from whatever the getter reads when the tween starts to the end value.
template <class T, class Get, class Set>
TweenPtr Animate(Get get, Set set, T to, float duration)
{
    // Both lambdas hold the same shared value: the first stores the start there, the second reads
    // it at each step. Captured as a plain copy, the start read by one would not reach the other.
    auto from = std::make_shared<T>();
    return std::make_shared<Tween>(duration, [=] { *from = get(); }, [=](float t) { set(Lerp(*from, to, t)); });
}
} // namespace

TweenPtr Tweens::MoveAnchored(RectTransform& rect, Vector2 to, float duration)
{
    // Capturing the reference by value would copy the object it refers to, so the lambdas take a
    // pointer.
    RectTransform* target = &rect;
    auto tween = Animate([=] { return target->AnchoredPosition(); }, [=](Vector2 v) { target->SetAnchoredPosition(v); }, to, duration);
    // This binding guards the raw pointer: Advance and Complete end the tween without calling the
    // setter once the object is gone.
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::MoveAnchoredX(RectTransform& rect, float to, float duration)
{
    RectTransform* target = &rect;
    auto tween = Animate([=] { return target->AnchoredPosition().x; },
                         [=](float x) { target->SetAnchoredPosition({x, target->AnchoredPosition().y}); }, to, duration);
    // The setter reads the current y at each step, so this tween can run beside a MoveAnchoredY on
    // the same rectangle without undoing it.
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::MoveAnchoredY(RectTransform& rect, float to, float duration)
{
    RectTransform* target = &rect;
    auto tween = Animate([=] { return target->AnchoredPosition().y; },
                         [=](float y) { target->SetAnchoredPosition({target->AnchoredPosition().x, y}); }, to, duration);
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::Rotate(RectTransform& rect, float toDegrees, float duration)
{
    RectTransform* target = &rect;
    // The angle is blended as a plain number: from 350 to 10 it turns back through 340 degrees,
    // not forward through 20.
    auto tween = Animate([=] { return target->LocalRotation(); }, [=](float r) { target->SetLocalRotation(r); }, toDegrees, duration);
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::Scale(RectTransform& rect, Vector2 to, float duration)
{
    RectTransform* target = &rect;
    auto tween = Animate([=] { return target->LocalScale(); }, [=](Vector2 v) { target->SetLocalScale(v); }, to, duration);
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::Fade(CanvasGroup& group, float to, float duration)
{
    CanvasGroup* target = &group;
    auto tween = Animate([=] { return target->Alpha(); }, [=](float a) { target->SetAlpha(a); }, to, duration);
    tween->SetTarget(&group);
    return Add(tween);
}

TweenPtr Tweens::Fade(Graphic& graphic, float to, float duration)
{
    Graphic* target = &graphic;
    // Only the alpha is blended. The setter reads the colour afresh at each step, so a change to
    // red, green or blue during the fade is kept.
    auto tween = Animate([=] { return target->GetColor().a; },
                         [=](float a) {
                             Color color = target->GetColor();
                             color.a = a;
                             target->SetColor(color);
                         },
                         to, duration);
    tween->SetTarget(&graphic);
    return Add(tween);
}

TweenPtr Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue)
{
    // Nothing is captured, as the start value is given, and no target is bound: if onValue uses
    // something that may be destroyed first, set an owner on the returned tween.
    return Add(std::make_shared<Tween>(duration, nullptr, [=](float t) {
        if (onValue)
            onValue(from + (to - from) * t);
    }));
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> action)
{
    // The delay is the tween's duration, not its SetDelay, so Elapsed counts the wait. With no
    // apply function, only the completion callback has an effect.
    auto tween = std::make_shared<Tween>(delay, nullptr, nullptr);
    tween->SetEase(Ease::Linear).OnComplete(std::move(action));
    return Add(tween);
}

TweenPtr Tweens::RepeatedCall(float interval, std::function<void()> action)
{
    auto tween = std::make_shared<Tween>(interval, nullptr, nullptr);
    // An interval of 0.5 s and a first frame of 1.2 s call the action twice and carry 0.2 s over;
    // an interval of zero calls it once a frame.
    tween->SetEase(Ease::Linear).SetLoops(-1).OnLoopComplete(std::move(action));
    return Add(tween);
}

void Tweens::KillTarget(const SceneObject* target, bool complete)
{
    // Completing runs callbacks that may add tweens, which could move the list's storage under the
    // loop. The copy also keeps each tween alive meanwhile.
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot) {
        if (tween->Targets(target))
            tween->Kill(complete);
    }
}

void Tweens::KillOwnedBy(const Component* owner, bool complete)
{
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot) {
        if (tween->IsOwnedBy(owner))
            tween->Kill(complete);
    }
}

void Tweens::KillWithin(const SceneObject& root)
{
    // No copy is needed here: Kill without completing only sets a flag and runs no callback.
    for (const TweenPtr& tween : Running()) {
        if (tween->BelongsWithin(root))
            tween->Kill();
    }
}

void Tweens::KillAll()
{
    // Marked as well as removed, because a caller or the copy a running Step loops over may still
    // hold them; Advance then returns at once.
    for (const TweenPtr& tween : Running())
        tween->Kill();
    Running().clear();
}

std::size_t Tweens::ActiveCount()
{
    std::size_t count = 0;
    // Tweens killed since the last Step are still in the list, so the flag is checked.
    for (const TweenPtr& tween : Running())
        count += tween->IsActive() ? 1 : 0;
    return count;
}

void Tweens::Step(float deltaTime)
{
    const long long frame = Time::FrameCount();
    // Tweens made by callbacks of this step start with the next frame.
    const std::vector<TweenPtr> snapshot = Running();
    // The result is not used: the erase below asks each tween itself, which also catches one
    // killed by a later tween's callback after its own turn.
    for (const TweenPtr& tween : snapshot)
        tween->Advance(deltaTime, frame);
    auto& running = Running();
    std::erase_if(running, [](const TweenPtr& tween) { return !tween->IsActive(); });
}

} // namespace Engine
