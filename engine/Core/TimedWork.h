#pragma once

namespace Engine {

class SceneObject;

// The timed work of a part of the scene: its routines, tweens and delayed calls.
class TimedWork {
public:
    // Ends, without completing anything, every routine owned by a component of the subtree (the
    // root included) and every tween and delayed call that belongs to it: owned by one of its
    // components or, when it has no owner, animating one of its objects. A tween that a component
    // outside runs on an object inside (a screen's slide) goes on.
    static void StopWithin(const SceneObject& root);
};

} // namespace Engine
