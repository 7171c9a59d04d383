#pragma once

#include <functional>
#include <memory>

#include "engine/Tween/Ease.h"

namespace Engine {

class Component;
class SceneObject;

enum class LoopType { Restart, Yoyo };

// One running animation of a value from where it is when it starts (after its delay) to an end
// value. Made by the Tweens factories; configure it with the chained setters right after.
// A tween is first advanced in the frame after the one that made it. It may have a target, what
// it animates (every factory that animates an object or component sets it), and an owner, the
// component that runs it; it dies silently with either.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Capture = std::function<void()>;
    using Apply = std::function<void(float easedProgress)>;

    Tween(float duration, Capture capture, Apply apply);

    Tween& SetEase(Ease ease) { _ease = ease; return *this; }
    Tween& SetDelay(float seconds) { _delay = seconds < 0 ? 0 : seconds; return *this; }
    // count -1 loops forever; Yoyo plays every other loop backwards (ping-pong).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); return *this; }
    Tween& OnComplete(std::function<void()> callback) { _onComplete = std::move(callback); return *this; }
    // Called at the end of every loop played, the last one included (before OnComplete); each
    // loop a long frame goes through counts.
    Tween& OnLoopComplete(std::function<void()> callback) { _onLoopComplete = std::move(callback); return *this; }
    // What the tween animates.
    Tween& SetTarget(SceneObject* target);
    Tween& SetTarget(Component* target);
    // The component that runs the tween: Tweens::KillOwnedBy and Tweens::KillWithin find it by
    // its owner. Null leaves it without one.
    Tween& SetOwner(Component* owner);

    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Stops the tween where it is; with complete, jumps to the end first and completes it.
    void Kill(bool complete = false);
    // Jumps to the end value, runs the completion callback and ends the tween.
    void Complete();

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    float Duration() const { return _duration; }
    // Seconds played in the current loop (the delay excluded).
    float Elapsed() const { return _elapsed; }
    int CompletedLoops() const { return _completedLoops; }

    // Advanced by the tween step of the frame loop. Returns false once the tween has ended.
    bool Advance(float deltaTime, long long frame);
    bool Targets(const SceneObject* object) const;
    bool IsOwnedBy(const Component* owner) const;
    // Whether the tween belongs to the subtree: its owner is on an object of it or, for a tween
    // without an owner, what it animates is.
    bool BelongsWithin(const SceneObject& root) const;

private:
    void Begin();
    void ApplyAt(float progressInLoop, int loopIndex);
    bool TargetGone() const;

    float _duration;
    Capture _capture;
    Apply _apply;
    Ease _ease = DefaultEase;
    float _delay = 0;
    float _delayElapsed = 0;
    float _elapsed = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    int _completedLoops = 0;
    bool _paused = false;
    bool _killed = false;
    bool _started = false;
    // A binding to a scene object or a component that may be destroyed first.
    struct Binding {
        const void* pointer = nullptr;
        const SceneObject* object = nullptr; // the object, or the component's
        std::weak_ptr<const void> token;
        bool IsSet() const { return pointer != nullptr; }
        bool IsGone() const { return pointer && token.expired(); }
    };
    Binding _target;
    Binding _owner;
    long long _createdFrame;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onLoopComplete;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace Engine
