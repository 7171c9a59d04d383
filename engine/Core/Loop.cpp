/*
 * Drives one frame by calling the engine's subsystems in a fixed order, and clears their state on
 * Reset. The clock moves first because later steps read Time::DeltaTime; pending destruction comes
 * last, after the draw and end-of-frame steps.
 */
#include "engine/Core/Loop.h"

#include <algorithm>
#include <vector>

#include "engine/Core/MainThread.h"
#include "engine/Core/RoutineRunner.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputSystem.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

namespace {
// Scenes loaded or unloaded by a step take part from the next step on.
template <class Step>
void ForScenes(Step step)
{
    // The copy keeps the iteration valid when a step changes the scene list. The lookup below
    // compares pointers only, so a scene that has left the list is skipped without being
    // dereferenced.
    const std::vector<Scene*> scenes = Scene::All();
    for (Scene* scene : scenes) {
        const auto& live = Scene::All();
        if (std::find(live.begin(), live.end(), scene) != live.end())
            step(*scene);
    }
}
} // namespace

Event<>& Loop::DrawStep()
{
    static Event<> step;
    return step;
}

void Loop::Frame(float deltaTime)
{
    Time::BeginFrame(deltaTime);
    EventSystem::DispatchQueued();
    InputSystem::Dispatch();
    MainThread::Drain();
    ForScenes([](Scene& scene) { scene.StartAndUpdate(); });
    RoutineRunner::StepFrame();
    Tweens::Step(Time::DeltaTime());
    Physics2D::Step(Time::DeltaTime());
    ForScenes([](Scene& scene) { scene.LateUpdate(); });
    LayoutRebuilder::Run();
    DrawStep().Raise();
    RoutineRunner::StepEndOfFrame();
    ForScenes([](Scene& scene) { scene.DestroyPending(); });
}

void Loop::Reset()
{
    RoutineRunner::Clear();
    Tweens::KillAll();
    Physics2D::Reset();
    MainThread::Drain();
    InputSystem::Reset();
    Time::Reset();
}

} // namespace Engine
