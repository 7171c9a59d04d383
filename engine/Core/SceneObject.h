#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Handle.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class Component;
class Scene;

// A node of the scene tree: a name, a tag, an active flag, ordered children (sibling order is
// draw and layout order), its rectangle and its components. Objects are owned by the scene; code
// inside the tree refers to them by plain pointer, anything that may outlive them by Handle.
class SceneObject : public Trackable {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True from the moment Destroy is asked until the object is gone.
    bool IsBeingDestroyed() const { return _destroyRequested; }

    Scene& GetScene() const { return _scene; }
    RectTransform& Rect() { return _rect; }
    const RectTransform& Rect() const { return _rect; }

    SceneObject* Parent() const { return _parent; }
    // Moves the object under a new parent (null: a root of the scene), at the end of its
    // children. The local layout (anchors, position, size, scale) is kept.
    void SetParent(SceneObject* parent);
    const std::vector<SceneObject*>& Children() const { return _childOrder; }
    std::size_t ChildCount() const { return _childOrder.size(); }
    SceneObject* Child(std::size_t index) const { return index < _childOrder.size() ? _childOrder[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const SceneObject* ancestor) const;
    // A direct child by name, or a path of names separated by '/'.
    SceneObject* FindChild(std::string_view path) const;
    // The first object of that name under this one, depth first, inactive ones included.
    SceneObject* FindDescendant(std::string_view name) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* match = object->GetComponent<T>())
                return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* match = GetComponent<T>())
            return match;
        for (SceneObject* child : _childOrder) {
            if (T* match = child->GetComponentInChildren<T>(includeInactive))
                return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (SceneObject* child : _childOrder)
            child->CollectInChildren(found, includeInactive);
    }

    Scene& _scene;
    std::string _name;
    std::string _tag;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _childOrder;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _rect;
};

} // namespace Engine
