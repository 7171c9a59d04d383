#pragma once

#include <functional>

#include "engine/Core/Vector2.h"
#include "engine/Tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;
class SceneObject;

// Factories of tweens and delayed calls, and the tween step of the frame loop.
class Tweens {
public:
    static TweenPtr MoveAnchored(RectTransform& rect, Vector2 to, float duration);
    static TweenPtr MoveAnchoredX(RectTransform& rect, float to, float duration);
    static TweenPtr MoveAnchoredY(RectTransform& rect, float to, float duration);
    static TweenPtr Rotate(RectTransform& rect, float toDegrees, float duration);
    static TweenPtr Scale(RectTransform& rect, Vector2 to, float duration);
    static TweenPtr Scale(RectTransform& rect, float to, float duration) { return Scale(rect, Vector2{to, to}, duration); }
    static TweenPtr Fade(CanvasGroup& group, float to, float duration);
    static TweenPtr Fade(Graphic& graphic, float to, float duration);
    // Animates a number from one value to another, handing each step's value to onValue.
    static TweenPtr Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls action once after the delay.
    static TweenPtr DelayedCall(float delay, std::function<void()> action);
    // Calls action every interval, without end, until the tween is killed; Pause and Play hold
    // and resume it where it stands in its interval.
    static TweenPtr RepeatedCall(float interval, std::function<void()> action);

    // Kills every tween that animates the object, or that the component owns; with complete,
    // completes them.
    static void KillTarget(const SceneObject* target, bool complete = false);
    static void KillOwnedBy(const Component* owner, bool complete = false);
    // Kills, without completing them, the tweens that belong to the subtree (Tween::BelongsWithin).
    static void KillWithin(const SceneObject& root);
    static void KillAll();
    static std::size_t ActiveCount();

    // The frame loop's tween step.
    static void Step(float deltaTime);

private:
    static TweenPtr Add(TweenPtr tween);
};

} // namespace Engine
