#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Core/SceneObject.h"
#include "engine/Core/Template.h"

namespace Engine {

class Component;

// A tree of scene objects. Several scenes may be loaded at once; the frame loop drives them all.
class Scene {
public:
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Runs the template's builder under parent (null: at the root), then the creation steps.
    SceneObject* Instantiate(const Template& objectTemplate, SceneObject* parent = nullptr);
    // Instantiates the template and hands back its root's component of that type; null when the
    // template makes nothing or its root has no such component (what it made stays).
    template <class T>
    T* InstantiateWith(const Template& objectTemplate, SceneObject* parent = nullptr)
    {
        SceneObject* made = Instantiate(objectTemplate, parent);
        return made ? made->GetComponent<T>() : nullptr;
    }
    // Destroys the object and everything under it at the end of the frame.
    void Destroy(SceneObject* object);
    // Destroys every child of the object at the end of the frame, the last child first; the
    // object itself stays.
    void DestroyChildren(SceneObject* object);
    // Destroys at once; for teardown and tests.
    void DestroyImmediate(SceneObject* object);
    bool Contains(const SceneObject* object) const;

    const std::vector<SceneObject*>& Roots() const { return _roots; }
    // The first active object of that name, or of a '/'-separated path whose first name may be
    // anywhere in the tree.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (SceneObject* root : _roots) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    // Searches every loaded scene.
    static SceneObject* FindInAll(std::string_view name);
    template <class T>
    static T* FindObjectOfTypeInAll(bool includeInactive = false)
    {
        for (Scene* scene : All()) {
            if (T* found = scene->FindObjectOfType<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    static const std::vector<Scene*>& All();

    // Counts the changes to what objects inherit from their ancestors' components: a parent
    // changed, or a component that governs its descendants (see Component) added, enabled,
    // disabled or changed. Caches of inherited state keep the count they were made at.
    std::uint64_t InheritanceVersion() const { return _inheritanceVersion; }
    void InheritanceChanged() { ++_inheritanceVersion; }

    // While a build is open, new components wait for its end to run their creation steps, in
    // execution order. Builds nest.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : _scene(scene) { _scene.BeginBuild(); }
        ~BuildScope() { _scene.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& _scene;
    };

    // Frame steps, called by the frame loop.
    void StartAndUpdate();
    void LateUpdate();
    void DestroyPending();

private:
    friend class SceneObject;
    friend class Component;

    void Adopt(SceneObject* object, SceneObject* parent);
    void Detach(SceneObject* object);
    void OnComponentAdded(Component* component);
    // Brings the creation, enable and disable steps of a subtree in line with its active state.
    void RefreshActivation(SceneObject* object);
    void RefreshComponent(Component* component, bool objectActive);
    void DestroyNow(SceneObject* object);
    void RunDestructionSteps(SceneObject* object);
    std::vector<Component*> LiveComponents() const;

    std::string _name;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Handle<Component>> _pendingAwake;
    std::vector<Handle<SceneObject>> _pendingDestroy;
    int _buildDepth = 0;
    std::uint64_t _inheritanceVersion = 1;
};

} // namespace Engine
