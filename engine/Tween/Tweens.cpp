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
    static std::vector<TweenPtr> tweens;
    return tweens;
}
} // namespace

TweenPtr Tweens::Add(TweenPtr tween)
{
    Running().push_back(tween);
    return tween;
}

TweenPtr Tweens::MoveAnchored(RectTransform& rect, Vector2 to, float duration)
{
    auto from = std::make_shared<Vector2>();
    RectTransform* target = &rect;
    auto tween = std::make_shared<Tween>(
        duration, [=] { *from = target->AnchoredPosition(); },
        [=](float t) { target->SetAnchoredPosition(Vector2::Lerp(*from, to, t)); });
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::MoveAnchoredX(RectTransform& rect, float to, float duration)
{
    auto from = std::make_shared<float>();
    RectTransform* target = &rect;
    auto tween = std::make_shared<Tween>(
        duration, [=] { *from = target->AnchoredPosition().x; },
        [=](float t) { target->SetAnchoredPosition({*from + (to - *from) * t, target->AnchoredPosition().y}); });
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::MoveAnchoredY(RectTransform& rect, float to, float duration)
{
    auto from = std::make_shared<float>();
    RectTransform* target = &rect;
    auto tween = std::make_shared<Tween>(
        duration, [=] { *from = target->AnchoredPosition().y; },
        [=](float t) { target->SetAnchoredPosition({target->AnchoredPosition().x, *from + (to - *from) * t}); });
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::Rotate(RectTransform& rect, float toDegrees, float duration)
{
    auto from = std::make_shared<float>();
    RectTransform* target = &rect;
    auto tween = std::make_shared<Tween>(
        duration, [=] { *from = target->LocalRotation(); },
        [=](float t) { target->SetLocalRotation(*from + (toDegrees - *from) * t); });
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::Scale(RectTransform& rect, Vector2 to, float duration)
{
    auto from = std::make_shared<Vector2>();
    RectTransform* target = &rect;
    auto tween = std::make_shared<Tween>(
        duration, [=] { *from = target->LocalScale(); },
        [=](float t) { target->SetLocalScale(Vector2::Lerp(*from, to, t)); });
    tween->SetTarget(&rect.Object());
    return Add(tween);
}

TweenPtr Tweens::Fade(CanvasGroup& group, float to, float duration)
{
    auto from = std::make_shared<float>();
    CanvasGroup* target = &group;
    auto tween = std::make_shared<Tween>(
        duration, [=] { *from = target->Alpha(); }, [=](float t) { target->SetAlpha(*from + (to - *from) * t); });
    tween->SetOwner(&group);
    return Add(tween);
}

TweenPtr Tweens::Fade(Graphic& graphic, float to, float duration)
{
    auto from = std::make_shared<float>();
    Graphic* target = &graphic;
    auto tween = std::make_shared<Tween>(
        duration, [=] { *from = target->GetColor().a; },
        [=](float t) {
            Color color = target->GetColor();
            color.a = *from + (to - *from) * t;
            target->SetColor(color);
        });
    tween->SetOwner(&graphic);
    return Add(tween);
}

TweenPtr Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue)
{
    return Add(std::make_shared<Tween>(duration, nullptr, [=](float t) {
        if (onValue)
            onValue(from + (to - from) * t);
    }));
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> action)
{
    auto tween = std::make_shared<Tween>(delay, nullptr, nullptr);
    tween->SetEase(Ease::Linear).OnComplete(std::move(action));
    return Add(tween);
}

void Tweens::KillTarget(const SceneObject* target, bool complete)
{
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot) {
        if (tween->IsBoundTo(target))
            tween->Kill(complete);
    }
}

void Tweens::KillOwnedBy(const Component* owner, bool complete)
{
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot) {
        if (tween->IsBoundTo(owner))
            tween->Kill(complete);
    }
}

void Tweens::KillAll()
{
    for (const TweenPtr& tween : Running())
        tween->Kill();
    Running().clear();
}

std::size_t Tweens::ActiveCount()
{
    std::size_t count = 0;
    for (const TweenPtr& tween : Running())
        count += tween->IsActive() ? 1 : 0;
    return count;
}

void Tweens::Step(float deltaTime)
{
    const long long frame = Time::FrameCount();
    // Tweens made by callbacks of this step start with the next frame.
    const std::vector<TweenPtr> snapshot = Running();
    for (const TweenPtr& tween : snapshot)
        tween->Advance(deltaTime, frame);
    auto& running = Running();
    std::erase_if(running, [](const TweenPtr& tween) { return !tween->IsActive(); });
}

} // namespace Engine
