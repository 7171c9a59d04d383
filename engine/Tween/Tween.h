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
// A tween is first advanced in the frame after the one that made it. A tween bound to an object
// (every factory that animates an object binds it) dies silently with that object.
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
    // Binds the tween's life to an object or a component.
    Tween& SetTarget(SceneObject* target);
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
    bool IsBoundTo(const void* target) const { return _boundTo == target; }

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
    bool _bound = false;
    const void* _boundTo = nullptr;
    std::weak_ptr<const void> _targetToken;
    long long _createdFrame;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace Engine
