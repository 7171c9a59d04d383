#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Routine.h"
#include "engine/Tween/Tween.h"

namespace Engine {

class RectTransform;
class Scene;
class SceneObject;

// Behaviour attached to a scene object. The scene calls, in this order over an object's life:
// Awake (once, when the object is first active; in a batch of new objects, by ExecutionOrder),
// OnEnable (each time it becomes active and enabled), Start (once, before its first Update),
// Update and LateUpdate (each frame while active and enabled), OnDisable, OnDestroy.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    RectTransform& Rect() const;
    Scene& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Order of the creation step among components created together (lower first).
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;

    // Runs a routine owned by this component until it ends, the component is destroyed or its
    // object is deactivated. The routine runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls the action after the delay in seconds, unless the component is destroyed first or
    // the returned call is killed.
    TweenPtr Invoke(std::function<void()> action, float delaySeconds);
    void CancelInvokes();

    // Subscribes for the component's life: the subscription ends when it is destroyed.
    template <class... Args, class F>
    void Listen(Event<Args...>& event, F&& handler)
    {
        _subscriptions.push_back(event.Subscribe(std::forward<F>(handler)));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // True for a component whose state its descendants inherit (a canvas group): adding or
    // enabling one tells the scene that inherited state may have changed.
    virtual bool GovernsDescendants() const { return false; }

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awakened = false;
    bool _started = false;
    bool _enabledCalled = false;
    std::vector<Subscription> _subscriptions;
};

} // namespace Engine

#include "engine/Core/SceneObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const
{
    return _object->GetComponent<T>();
}
} // namespace Engine
