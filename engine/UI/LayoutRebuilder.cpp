/*
 * Queues the layout roots that need work and rebuilds them together. A change climbs from its
 * object through parents with enabled layout groups to find the root, which is queued once; Run
 * then drops roots that are gone, inactive or nested in another, and lays out the rest. The queue
 * and a flag that turns marking off during a pass live in one function-local state.
 */
#include "engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Handle.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Layout.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {

namespace {

struct State {
    // Handles rather than pointers, because an object can be destroyed between marking and Run.
    std::vector<Handle<SceneObject>> dirtyRoots;
    bool rebuilding = false;
};

State& Rebuilder()
{
    static State state;
    return state;
}

bool HasActiveGroup(const SceneObject& object)
{
    for (const LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->Enabled())
            return true;
    }
    return false;
}

bool HasController(const SceneObject& object)
{
    for (const auto& component : object.Components()) {
        if (component->Enabled() && dynamic_cast<const LayoutController*>(component.get()))
            return true;
    }
    return false;
}

// Children come before their parent, so a group computing its input finds its children's inputs
// ready. An object that is not active itself is skipped with its whole subtree.
template <class Visit>
void PostOrder(SceneObject& object, Visit visit)
{
    if (!object.ActiveSelf())
        return;
    for (SceneObject* child : object.Children())
        PostOrder(*child, visit);
    visit(object);
}

// The parent comes first, so a child's size is already set when the child places its own children.
template <class Visit>
void PreOrder(SceneObject& object, Visit visit)
{
    if (!object.ActiveSelf())
        return;
    visit(object);
    for (SceneObject* child : object.Children())
        PreOrder(*child, visit);
}

template <class Call>
void ForSources(SceneObject& object, Call call)
{
    for (const auto& component : object.Components()) {
        if (!component->Enabled())
            continue;
        if (auto* source = dynamic_cast<LayoutSource*>(component.get()))
            call(*source);
    }
}

template <class Call>
void ForControllers(SceneObject& object, Call call)
{
    // An object's own size comes first, then the placement of its children.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& component : object.Components()) {
            if (!component->Enabled())
                continue;
            auto* controller = dynamic_cast<LayoutController*>(component.get());
            // Pass 0 takes the controllers that size the object itself and pass 1 the others, so
            // each controller runs exactly once.
            if (controller && controller->ControlsOwnSize() == (pass == 0))
                call(*controller);
        }
    }
}

void Rebuild(SceneObject& root)
{
    // The order of these four steps matters. Widths must be final before vertical inputs are
    // computed, since a height can depend on the width, as with wrapped text; and within each axis
    // the inputs must be known before anything is placed.
    PostOrder(root, [](SceneObject& o) { ForSources(o, [](LayoutSource& s) { s.CalculateLayoutInputHorizontal(); }); });
    PreOrder(root, [](SceneObject& o) { ForControllers(o, [](LayoutController& c) { c.SetLayoutHorizontal(); }); });
    PostOrder(root, [](SceneObject& o) { ForSources(o, [](LayoutSource& s) { s.CalculateLayoutInputVertical(); }); });
    PreOrder(root, [](SceneObject& o) { ForControllers(o, [](LayoutController& c) { c.SetLayoutVertical(); }); });
}

} // namespace

namespace {

// The topmost of the chain of active layout groups above the object, or the object itself.
SceneObject& LayoutRoot(SceneObject& object)
{
    SceneObject* root = &object;
    // The climb stops at the first parent without an enabled group. For an object in group A,
    // inside group B, inside a plain parent, the root is B, even if another group sits above that
    // parent.
    for (SceneObject* parent = object.Parent(); parent && HasActiveGroup(*parent); parent = parent->Parent())
        root = parent;
    return *root;
}

void Mark(State& state, SceneObject& root)
{
    // Many changes under one root in a frame leave a single entry.
    for (const Handle<SceneObject>& marked : state.dirtyRoots) {
        if (marked.Get() == &root)
            return;
    }
    state.dirtyRoots.emplace_back(&root);
}

} // namespace

void LayoutRebuilder::MarkDirty(SceneObject& object)
{
    State& state = Rebuilder();
    // Sizes set by the pass itself would only mark what the pass is already laying out.
    if (state.rebuilding)
        return;
    SceneObject& root = LayoutRoot(object);
    if (!HasController(root) && !HasActiveGroup(root)) {
        // The object's own controller may sit below: a fitter on a child, a group inside.
        bool below = false;
        // Reached only when the root itself controls nothing. The walk skips inactive subtrees,
        // and if it finds no controller there is nothing to lay out, so the object is not queued.
        PreOrder(root, [&](SceneObject& o) { below = below || HasController(o); });
        if (!below)
            return;
    }
    Mark(state, root);
}

void LayoutRebuilder::MarkChildrenChanged(SceneObject& object)
{
    State& state = Rebuilder();
    if (state.rebuilding)
        return;
    SceneObject& root = LayoutRoot(object);
    if (HasController(root) || HasActiveGroup(root))
        Mark(state, root);
}

void LayoutRebuilder::Run()
{
    State& state = Rebuilder();
    if (state.dirtyRoots.empty())
        return;
    std::vector<Handle<SceneObject>> roots;
    // Taking the whole list leaves the queue empty before the work starts, so HasPending is
    // already false during the pass.
    roots.swap(state.dirtyRoots);
    std::vector<SceneObject*> live;
    for (const Handle<SceneObject>& root : roots) {
        if (SceneObject* object = root.Get(); object && object->ActiveInHierarchy())
            live.push_back(object);
    }
    // A root inside another marked root is laid out with it.
    std::vector<SceneObject*> outer;
    for (SceneObject* object : live) {
        const bool inside = std::any_of(live.begin(), live.end(),
                                        [&](SceneObject* other) { return other != object && object->IsDescendantOf(other); });
        if (!inside)
            outer.push_back(object);
    }
    // Set around the whole loop so that the setters called by controllers do not queue their roots
    // again.
    state.rebuilding = true;
    for (SceneObject* root : outer)
        Rebuild(*root);
    state.rebuilding = false;
}

void LayoutRebuilder::ForceRebuild(SceneObject& object)
{
    State& state = Rebuilder();
    // The earlier value is put back rather than false, so a call made from inside Run does not
    // turn marking on for the rest of that pass. The queue is not touched: a root already marked
    // is laid out again by the next Run.
    const bool wasRebuilding = state.rebuilding;
    state.rebuilding = true;
    Rebuild(object);
    state.rebuilding = wasRebuilding;
}

bool LayoutRebuilder::HasPending() { return !Rebuilder().dirtyRoots.empty(); }

} // namespace Engine
