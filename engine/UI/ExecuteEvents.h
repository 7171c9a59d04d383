#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Handle.h"
#include "engine/Core/SceneObject.h"

namespace Engine {

// Delivers an event to the components of an object that implement a handler interface. Used by
// the event system and by controls that hand an event on to their ancestors.
class ExecuteEvents {
public:
    // The nearest object from start upwards with an active component implementing T.
    template <class T>
    static SceneObject* GetEventHandler(SceneObject* start)
    {
        for (SceneObject* object = start; object; object = object->Parent()) {
            if (CanHandle<T>(*object))
                return object;
        }
        return nullptr;
    }

    template <class T>
    static bool CanHandle(const SceneObject& object)
    {
        for (const auto& component : object.Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get()))
                return true;
        }
        return false;
    }

    // Calls every active component of the object implementing T; false when there was none.
    // A handler may destroy the object or its components: the rest are then skipped.
    template <class T, class Call>
    static bool Execute(SceneObject* object, Call call)
    {
        if (!object)
            return false;
        bool handled = false;
        Handle<SceneObject> alive(object);
        std::vector<Handle<Component>> targets;
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get()))
                targets.emplace_back(component.get());
        }
        for (const Handle<Component>& target : targets) {
            if (Component* live = target.Get(); live && alive && live->IsActiveAndEnabled()) {
                call(*dynamic_cast<T*>(live));
                handled = true;
            }
        }
        return handled;
    }

    // Delivers to the nearest handler from start upwards; returns the object that took it.
    template <class T, class Call>
    static SceneObject* ExecuteHierarchy(SceneObject* start, Call call)
    {
        SceneObject* handler = GetEventHandler<T>(start);
        Execute<T>(handler, call);
        return handler;
    }
};

} // namespace Engine
