/*
 * Keeps a scene tree node consistent while it is activated, moved, reordered, searched or given
 * components. Changes to the tree go through the scene, which holds the list of roots, and are
 * followed by the redraw, layout and activation updates they call for. An object without a parent
 * takes its siblings from the scene's roots, so sibling order works the same at both levels.
 */
#include "engine/Core/SceneObject.h"

#include <algorithm>

#include "engine/Core/Component.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Redraw.h"
#include "engine/Core/Scene.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)), _rect(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const
{
    // The walk starts at the object itself, so one inactive object anywhere up to the root is
    // enough for false.
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (!object->_activeSelf)
            return false;
    }
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    Redraw::Request();
    LayoutRebuilder::MarkDirty(*this);
    if (_parent)
        LayoutRebuilder::MarkChildrenChanged(*_parent);
    _scene.RefreshActivation(this);
}

void SceneObject::SetParent(SceneObject* parent)
{
    // Asking for the current parent changes nothing, so the object also keeps its place among its
    // siblings.
    if (parent == _parent)
        return;
    // A cycle would make the parent walks in ActiveInHierarchy and IsDescendantOf endless.
    if (Guard::Refuses(parent == this || (parent && parent->IsDescendantOf(this)), *this,
                       "cannot become a child of itself or of its own descendant"))
        return;
    // Must come before Detach, while _parent still names the parent being left.
    if (_parent)
        LayoutRebuilder::MarkChildrenChanged(*_parent);
    _scene.Detach(this);
    _scene.Adopt(this, parent);
    _scene.InheritanceChanged();
    LayoutRebuilder::MarkDirty(*this);
    Redraw::Request();
    _scene.RefreshActivation(this);
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = _parent ? _parent->_childOrder : _scene._roots;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = _parent ? _parent->_childOrder : _scene._roots;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (Guard::Refuses(it == siblings.end(), *this, "is missing from its parent's children"))
        return;
    siblings.erase(it);
    // The range is taken after the erase. With three siblings, moving the first to index 5 leaves
    // two, clamps to 2 and puts it last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    Redraw::Request();
    if (_parent)
        LayoutRebuilder::MarkChildrenChanged(*_parent);
}

void SceneObject::SetAsLastSibling()
{
    const auto& siblings = _parent ? _parent->_childOrder : _scene._roots;
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const
{
    for (const SceneObject* object = _parent; object; object = object->_parent) {
        if (object == ancestor)
            return true;
    }
    return false;
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const SceneObject* current = this;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // The first child with a matching name is followed, without going back to try a later
        // namesake.
        for (SceneObject* child : current->_childOrder) {
            if (child->_name == part) {
                next = child;
                break;
            }
        }
        current = next;
        // For "a/b" the first pass leaves "b" and the second leaves nothing, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null.
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const
{
    for (SceneObject* child : _childOrder) {
        if (child->_name == name)
            return child;
        if (SceneObject* found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // The back pointer is set before the scene hears of the component.
    raw->_object = this;
    _components.push_back(std::move(component));
    Redraw::Request();
    if (raw->GovernsDescendants())
        _scene.InheritanceChanged();
    _scene.OnComponentAdded(raw);
}

} // namespace Engine
