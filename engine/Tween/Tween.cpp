/*
 * Runs one tween: Advance spends a frame's time first on the delay, then on loops, and hands eased
 * progress to the apply function. Begin captures the start value once, when the delay is over or
 * Complete jumps ahead. Killing only sets a flag, which Advance reports by returning false. The
 * tween must be held by a shared_ptr before Advance or Complete runs, as both use
 * shared_from_this.
 */
#include "engine/Tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Component.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Time.h"

namespace Engine {

Tween::Tween(float duration, Capture capture, Apply apply)
    : _duration(std::max(0.0f, duration)), _capture(std::move(capture)), _apply(std::move(apply)),
      _createdFrame(Time::FrameCount())
{
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    // Any negative count is endless, since Advance and Complete test only the sign.
    _loops = count == 0 ? 1 : count;
    _loopType = type;
    return *this;
}

Tween& Tween::SetTarget(SceneObject* target)
{
    _target = target ? Binding{target, target, target->LifeToken()} : Binding{};
    return *this;
}

Tween& Tween::SetTarget(Component* target)
{
    _target = target ? Binding{target, &target->Object(), target->LifeToken()} : Binding{};
    return *this;
}

Tween& Tween::SetOwner(Component* owner)
{
    _owner = owner ? Binding{owner, &owner->Object(), owner->LifeToken()} : Binding{};
    return *this;
}

bool Tween::TargetGone() const { return _target.IsGone() || _owner.IsGone(); }

// The token is checked as well as the address, since a new object may be given the address of a
// destroyed one.
bool Tween::Targets(const SceneObject* object) const { return object && _target.pointer == object && !_target.IsGone(); }

bool Tween::IsOwnedBy(const Component* owner) const { return owner && _owner.pointer == owner && !_owner.IsGone(); }

bool Tween::BelongsWithin(const SceneObject& root) const
{
    // The owner decides alone: if it sits outside the subtree, the tween does not belong, even
    // with its target inside.
    const Binding& binding = _owner.IsSet() ? _owner : _target;
    if (!binding.IsSet() || binding.IsGone())
        return false;
    return binding.object == &root || binding.object->IsDescendantOf(&root);
}

void Tween::Begin()
{
    if (_started)
        return;
    _started = true;
    if (_capture)
        _capture();
}

void Tween::ApplyAt(float progressInLoop, int loopIndex)
{
    // A length of zero counts as played to the end, which also avoids dividing by zero.
    float t = _duration <= 0 ? 1.0f : std::clamp(progressInLoop / _duration, 0.0f, 1.0f);
    // Loops count from 0, so odd ones run backwards: a quarter into loop 1, t is 0.75 before
    // easing.
    if (_loopType == LoopType::Yoyo && loopIndex % 2 == 1)
        t = 1 - t;
    if (_apply)
        _apply(Evaluate(_ease, t));
}

void Tween::Kill(bool complete)
{
    if (_killed)
        return;
    if (complete) {
        Complete();
        return;
    }
    _killed = true;
}

void Tween::Complete()
{
    if (_killed)
        return;
    if (TargetGone()) {
        _killed = true;
        return;
    }
    // A tween completed during its delay has not captured its start value yet.
    Begin();
    // The end of the last loop: for an endless or even ping-pong it is where the last loop lands.
    const int lastLoop = _loops < 0 ? _completedLoops : _loops - 1;
    // With Yoyo and 2 loops, lastLoop is 1, so t turns from 1 to 0 and the value ends where it
    // began.
    ApplyAt(_duration, lastLoop);
    // Set before the callbacks, so a Kill or Complete made inside one returns at once.
    _killed = true;
    auto self = shared_from_this(); // callbacks may drop the last outside reference
    if (_onUpdate)
        _onUpdate();
    if (_onComplete)
        _onComplete();
}

bool Tween::Advance(float deltaTime, long long frame)
{
    if (_killed)
        return false;
    if (TargetGone()) {
        _killed = true;
        return false;
    }
    if (_paused || frame <= _createdFrame)
        return true;
    float remaining = deltaTime;
    if (_delayElapsed < _delay) {
        // With 0.1 s of delay left and a frame of 0.25 s, the other 0.15 s already plays.
        const float used = std::min(remaining, _delay - _delayElapsed);
        _delayElapsed += used;
        remaining -= used;
        if (_delayElapsed < _delay)
            return true;
    }
    Begin();
    auto self = shared_from_this(); // callbacks may drop the last outside reference
    _elapsed += remaining;
    // With a duration of 1 and 2.2 elapsed, two loops end here and 0.2 is left for the third. The
    // loop callbacks run before the new value is applied below.
    while (_elapsed >= _duration) {
        const bool last = _loops >= 0 && _completedLoops + 1 >= _loops;
        if (last) {
            ApplyAt(_duration, _completedLoops);
            ++_completedLoops;
            _killed = true;
            if (_onUpdate)
                _onUpdate();
            if (_onLoopComplete)
                _onLoopComplete();
            if (_onComplete)
                _onComplete();
            return false;
        }
        ++_completedLoops;
        // An endless loop of no length would never leave this step: one loop a frame.
        const bool once = _duration <= 0;
        _elapsed = once ? 0 : _elapsed - _duration;
        if (_onLoopComplete) {
            _onLoopComplete();
            // The callback may have stopped or paused the tween. Paused, the rest of the frame
            // came after the pause and does not count.
            if (_killed)
                return false;
            if (_paused) {
                _elapsed = 0;
                break;
            }
        }
        if (once)
            break;
    }
    ApplyAt(_elapsed, _completedLoops);
    // The setter or ease step may have led to a Kill; then no update is reported.
    if (_killed)
        return false;
    if (_onUpdate)
        _onUpdate();
    return !_killed;
}

} // namespace Engine
