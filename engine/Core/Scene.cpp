/*
 * Owns the objects of a scene, keeps their tree and calls the life-cycle steps of their
 * components. A new component reaches RefreshComponent at once or, during a build, when the
 * outermost build ends; there it gets Awake and then OnEnable. Each frame StartAndUpdate and
 * LateUpdate work through the live components, and DestroyPending carries out the destructions
 * queued by Destroy. Component steps may add, move or destroy objects, so the loops that call them
 * go by copies, indexes or handles and check again before each use.
 */
#include "engine/Core/Scene.h"

#include <algorithm>

#include "engine/Core/Component.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Redraw.h"
#include "engine/Core/RoutineRunner.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

namespace {
// Holds plain pointers in order of construction; a scene enters itself in its constructor and
// leaves in its destructor.
std::vector<Scene*>& LoadedScenes()
{
    static std::vector<Scene*> scenes;
    return scenes;
}

// A path "a/b/c" names an active object c under b under a, where a may be anywhere in the tree.
SceneObject* FindByPath(SceneObject* object, std::string_view first, std::string_view rest)
{
    // An inactive object hides everything below it, so the walk need not go further down.
    if (!object->ActiveSelf())
        return nullptr;
    if (object->Name() == first) {
        // For "a/b/c" this looks up "b/c" under an object named "a". If that fails, the search
        // goes on below and beside it, so an earlier "a" without that path does not hide a later
        // one that has it.
        SceneObject* found = object->FindChild(rest);
        if (found && found->ActiveInHierarchy())
            return found;
    }
    for (SceneObject* child : object->Children()) {
        if (SceneObject* found = FindByPath(child, first, rest))
            return found;
    }
    return nullptr;
}

// Depth first: an object is tested before its children, and a child's whole subtree before the
// next child.
SceneObject* FindActive(SceneObject* object, std::string_view name)
{
    if (!object->ActiveSelf())
        return nullptr;
    if (object->Name() == name)
        return object;
    for (SceneObject* child : object->Children()) {
        if (SceneObject* found = FindActive(child, name))
            return found;
    }
    return nullptr;
}

SceneObject* FindTagged(SceneObject* object, std::string_view tag)
{
    if (!object->ActiveSelf())
        return nullptr;
    if (object->Tag() == tag)
        return object;
    for (SceneObject* child : object->Children()) {
        if (SceneObject* found = FindTagged(child, tag))
            return found;
    }
    return nullptr;
}
} // namespace

Scene::Scene(std::string name) : _name(std::move(name)) { LoadedScenes().push_back(this); }

Scene::~Scene()
{
    // Leaves the list first, so that searches over all scenes made by destruction steps no longer
    // reach this one.
    auto& scenes = LoadedScenes();
    scenes.erase(std::remove(scenes.begin(), scenes.end(), this), scenes.end());
    // DestroyNow takes the root off _roots, which is what ends the loop; roots created by
    // destruction steps are destroyed too.
    while (!_roots.empty())
        DestroyNow(_roots.back());
}

const std::vector<Scene*>& Scene::All() { return LoadedScenes(); }

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    _objects.emplace(raw, std::move(object));
    Adopt(raw, parent);
    Redraw::Request();
    LayoutRebuilder::MarkDirty(*raw);
    return raw;
}

SceneObject* Scene::Instantiate(const Template& objectTemplate, SceneObject* parent)
{
    if (Guard::Refuses(!objectTemplate, *this, "cannot instantiate an empty template"))
        return nullptr;
    // Closes after the builder has returned, so creation steps see the finished tree; in an
    // outermost build they have run before the caller gets the object.
    BuildScope build(*this);
    return objectTemplate.build(*this, parent);
}

// Looks up the address without dereferencing it, so it can be asked about an object that may
// already be gone.
bool Scene::Contains(const SceneObject* object) const { return _objects.count(object) != 0; }

void Scene::Destroy(SceneObject* object)
{
    if (Guard::Refuses(!object, *this, "cannot destroy a null object")
        || Guard::Refuses(!Contains(object), *this, "cannot destroy an object that is not in this scene"))
        return;
    // A repeated request is ignored, so the object is queued once. Until DestroyPending runs it
    // stays in the tree and Contains still finds it.
    if (object->_destroyRequested)
        return;
    object->_destroyRequested = true;
    _pendingDestroy.emplace_back(object);
    if (object->_parent)
        LayoutRebuilder::MarkChildrenChanged(*object->_parent);
}

void Scene::DestroyChildren(SceneObject* object)
{
    if (Guard::Refuses(!object, *this, "cannot destroy the children of a null object"))
        return;
    const std::vector<SceneObject*> children = object->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Destroy(*child);
}

void Scene::DestroyImmediate(SceneObject* object)
{
    if (Guard::Refuses(!object, *this, "cannot destroy a null object")
        || Guard::Refuses(!Contains(object), *this, "cannot destroy an object that is not in this scene"))
        return;
    DestroyNow(object);
}

SceneObject* Scene::Find(std::string_view name) const
{
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        for (SceneObject* root : _roots) {
            if (SceneObject* found = FindByPath(root, name.substr(0, slash), name.substr(slash + 1)))
                return found;
        }
        return nullptr;
    }
    for (SceneObject* root : _roots) {
        if (SceneObject* found = FindActive(root, name))
            return found;
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const
{
    for (SceneObject* root : _roots) {
        if (SceneObject* found = FindTagged(root, tag))
            return found;
    }
    return nullptr;
}

SceneObject* Scene::FindInAll(std::string_view name)
{
    for (Scene* scene : LoadedScenes()) {
        if (SceneObject* found = scene->Find(name))
            return found;
    }
    return nullptr;
}

// Appends as the last sibling and does not remove the object from a former list, so an object that
// already has a place must go through Detach first.
void Scene::Adopt(SceneObject* object, SceneObject* parent)
{
    object->_parent = parent;
    (parent ? parent->_childOrder : _roots).push_back(object);
}

// Picks the list by the current parent, so _parent may only be cleared after the removal.
void Scene::Detach(SceneObject* object)
{
    auto& siblings = object->_parent ? object->_parent->_childOrder : _roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    object->_parent = nullptr;
}

void Scene::OnComponentAdded(Component* component)
{
    if (_buildDepth > 0) {
        _pendingAwake.emplace_back(component);
        return;
    }
    RefreshComponent(component, component->_object->ActiveInHierarchy());
}

void Scene::EndBuild()
{
    // Only the outermost build runs the queue: an inner one takes the depth from 2 to 1 and
    // returns.
    if (--_buildDepth > 0)
        return;
    // Creation steps may build more objects; those join the queue and are served in turn.
    while (!_pendingAwake.empty()) {
        std::vector<Handle<Component>> batch;
        // Emptying the queue first keeps components added by the steps below out of the vector
        // being iterated.
        batch.swap(_pendingAwake);
        // Stable, so equal orders keep the order of adding: components with orders 5, 0, 0 run as
        // the two zeros in turn, then the 5. A component already gone sorts as 0 and is skipped
        // below.
        std::stable_sort(batch.begin(), batch.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
            const int orderA = a ? a->ExecutionOrder() : 0;
            const int orderB = b ? b->ExecutionOrder() : 0;
            return orderA < orderB;
        });
        for (const Handle<Component>& component : batch) {
            if (Component* live = component.Get())
                RefreshComponent(live, live->_object->ActiveInHierarchy());
        }
    }
}

// Brings one component in line with its object's state. _awakened and _enabledCalled record which
// steps were made, so a repeated call does nothing, Awake runs once and OnEnable and OnDisable
// alternate. Each flag is set before its step, so a step that leads back here does not run a
// second time. Awake needs only an active object and runs even when the component itself is
// disabled.
void Scene::RefreshComponent(Component* component, bool objectActive)
{
    if (objectActive && !component->_awakened) {
        if (_buildDepth > 0)
            return; // its creation step comes at the end of the build
        component->_awakened = true;
        // Awake may destroy its own component, whose fields must then not be read.
        Handle<Component> alive(component);
        component->Awake();
        if (!alive)
            return;
    }
    const bool shouldBeEnabled = objectActive && component->_enabled && component->_awakened;
    if (shouldBeEnabled && !component->_enabledCalled) {
        component->_enabledCalled = true;
        component->OnEnable();
    } else if (!shouldBeEnabled && component->_enabledCalled) {
        component->_enabledCalled = false;
        component->OnDisable();
    }
}

void Scene::RefreshActivation(SceneObject* object)
{
    Handle<SceneObject> alive(object);
    const bool active = object->ActiveInHierarchy();
    // Indexes, not iterators: a step may add components or children.
    for (std::size_t i = 0; alive && i < object->_components.size(); ++i)
        RefreshComponent(object->_components[i].get(), active);
    if (!alive)
        return;
    const std::vector<SceneObject*> children = object->_childOrder;
    for (SceneObject* child : children) {
        // A step of an earlier sibling may have destroyed this child or moved it elsewhere.
        // Contains comes first because the pointer may be stale.
        if (Contains(child) && child->_parent == object)
            RefreshActivation(child);
    }
}

// Lists the enabled components in tree order, leaving out subtrees that are inactive or due for
// destruction. Children are pushed in reverse so that the first is popped first: roots A and B,
// with a1 and a2 under A, are visited as A, a1, a2, B.
std::vector<Component*> Scene::LiveComponents() const
{
    std::vector<Component*> live;
    std::vector<SceneObject*> stack(_roots.rbegin(), _roots.rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (!object->_activeSelf || object->_destroyRequested)
            continue;
        for (const auto& component : object->_components) {
            if (component->_enabled && component->_enabledCalled)
                live.push_back(component.get());
        }
        for (auto it = object->_childOrder.rbegin(); it != object->_childOrder.rend(); ++it)
            stack.push_back(*it);
    }
    return live;
}

void Scene::StartAndUpdate()
{
    // Fixed before any step runs, so a component that appears during the steps waits for the next
    // call. Handles let the loops skip those destroyed meanwhile.
    std::vector<Handle<Component>> live;
    for (Component* component : LiveComponents())
        live.emplace_back(component);
    for (const Handle<Component>& component : live) {
        Component* c = component.Get();
        if (c && !c->_started && c->IsActiveAndEnabled()) {
            c->_started = true;
            c->Start();
        }
    }
    // A separate pass, so every Start due in this call comes before the first Update. One that was
    // disabled before its Start is not updated either.
    for (const Handle<Component>& component : live) {
        Component* c = component.Get();
        if (c && c->_started && c->IsActiveAndEnabled() && !c->_object->_destroyRequested)
            c->Update();
    }
}

// Takes a fresh list, which may hold components enabled during Update; they are passed over until
// they have had their Start.
void Scene::LateUpdate()
{
    std::vector<Handle<Component>> live;
    for (Component* component : LiveComponents())
        live.emplace_back(component);
    for (const Handle<Component>& component : live) {
        Component* c = component.Get();
        if (c && c->_started && c->IsActiveAndEnabled() && !c->_object->_destroyRequested)
            c->LateUpdate();
    }
}

void Scene::DestroyPending()
{
    // Destruction steps may request further destructions, which are carried out in this same call.
    // If a parent and its child are both queued and the parent goes first, the child's handle is
    // empty when its turn comes.
    while (!_pendingDestroy.empty()) {
        std::vector<Handle<SceneObject>> batch;
        batch.swap(_pendingDestroy);
        for (const Handle<SceneObject>& object : batch) {
            if (SceneObject* live = object.Get())
                DestroyNow(live);
        }
    }
}

// Runs the steps from the top down while the whole subtree still exists; DestroyNow frees it
// afterwards. The mark set first makes Destroy calls on this object from within the steps do
// nothing.
void Scene::RunDestructionSteps(SceneObject* object)
{
    object->_destroyRequested = true;
    for (std::size_t i = 0; i < object->_components.size(); ++i) {
        Component* component = object->_components[i].get();
        if (component->_enabledCalled) {
            component->_enabledCalled = false;
            component->OnDisable();
        }
        // A component that never had Awake gets no OnDestroy.
        if (component->_awakened)
            component->OnDestroy();
        component->_subscriptions.clear();
        // Comes after OnDestroy, so routines started there are stopped as well.
        RoutineRunner::StopAll(component);
    }
    const std::vector<SceneObject*> children = object->_childOrder;
    for (SceneObject* child : children)
        RunDestructionSteps(child);
}

void Scene::DestroyNow(SceneObject* object)
{
    RunDestructionSteps(object);
    if (object->_parent && Contains(object->_parent))
        LayoutRebuilder::MarkChildrenChanged(*object->_parent);
    Detach(object);
    // Children first, so that nothing below outlives what it hangs from.
    std::vector<SceneObject*> order;
    // Lists each object before its children, so the reverse order frees children first. With a and
    // b under the object and a1 under a, order is object, b, a, a1, and a1 is freed first.
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* current = stack.back();
        stack.pop_back();
        order.push_back(current);
        for (SceneObject* child : current->_childOrder)
            stack.push_back(child);
    }
    // Handles to the whole subtree expire before the first object is freed, so a destructor that
    // checks one does not reach a sibling already gone.
    for (SceneObject* current : order) {
        current->ExpireHandles();
        for (auto& component : current->_components)
            component->ExpireHandles();
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        _objects.erase(*it);
    Redraw::Request();
}

} // namespace Engine
