#pragma once

#include "engine/Core/Event.h"

namespace Engine {

// The frame loop. One frame runs, in order: time; input dispatch; the main-thread queue; Start of
// new components and Update; routines waiting for the next frame or a time; tweens and delayed
// calls; the physics step (with its trigger callbacks); LateUpdate; the layout pass over marked
// objects; drawing; end-of-frame routines; deferred destruction.
class Loop {
public:
    static void Frame(float deltaTime);
    // Raised at the drawing step; hosts draw their canvas here.
    static Event<>& DrawStep();
    // Drops every routine and tween and the physics time not stepped, runs what the main-thread
    // queue holds and restarts the clock.
    static void Reset();
};

} // namespace Engine
