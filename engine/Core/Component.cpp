/*
 * Forwards a component's calls to its scene object, the scene, the routine runner and the tweens.
 * Routines and delayed calls are registered with the component as owner, which lets
 * StopAllRoutines and CancelInvokes act on them together. The accessors dereference _object, which
 * starts null, so the component must be attached first.
 */
#include "engine/Core/Component.h"

#include "engine/Core/Redraw.h"
#include "engine/Core/RoutineRunner.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/Tween/Tweens.h"

namespace Engine {

Component::~Component() = default;

RectTransform& Component::Rect() const { return _object->Rect(); }

Scene& Component::GetScene() const { return _object->GetScene(); }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Redraw::Request();
    if (GovernsDescendants())
        _object->GetScene().InheritanceChanged();
    // Runs after _enabled is stored, so IsActiveAndEnabled already gives the new value to code the
    // refresh calls.
    _object->GetScene().RefreshComponent(this, _object->ActiveInHierarchy());
}

bool Component::IsActiveAndEnabled() const { return _enabled && _object->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) { return RoutineRunner::Start(std::move(routine), this); }

void Component::StopRoutine(RoutineId id) { RoutineRunner::Stop(id); }

void Component::StopAllRoutines() { RoutineRunner::StopAll(this); }

TweenPtr Component::Invoke(std::function<void()> action, float delaySeconds)
{
    TweenPtr call = Tweens::DelayedCall(delaySeconds, std::move(action));
    call->SetOwner(this);
    return call;
}

void Component::CancelInvokes() { Tweens::KillOwnedBy(this); }

} // namespace Engine
