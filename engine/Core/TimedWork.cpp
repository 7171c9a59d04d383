/*
 * Ends a subtree's timed work, stopping its routines first and then its tweens.
 */
#include "engine/Core/TimedWork.h"

#include "engine/Core/RoutineRunner.h"
#include "engine/Tween/Tweens.h"

namespace Engine {

void TimedWork::StopWithin(const SceneObject& root)
{
    RoutineRunner::StopWithin(root);
    Tweens::KillWithin(root);
}

} // namespace Engine
