#pragma once

#include <list>
#include <memory>

#include "engine/Core/Routine.h"

namespace Engine {

class Component;
class SceneObject;

// Runs every live routine of the process at the frame's routine step and end-of-frame step.
class RoutineRunner {
public:
    static RoutineId Start(Routine routine, Component* owner);
    static void Stop(RoutineId id);
    static void StopAll(const Component* owner);
    // Stops the routines owned by a component of the object or of an object below it.
    static void StopWithin(const SceneObject& root);
    static bool IsRunning(RoutineId id);
    static std::size_t Count();

    // Frame steps, called by the frame loop.
    static void StepFrame();
    static void StepEndOfFrame();
    // Drops every routine (tests start clean).
    static void Clear();
};

} // namespace Engine
