#pragma once

namespace Engine {

class SceneObject;

// The layout pass: objects whose size or content changed are marked, and once per frame every
// marked layout root (the topmost of a chain of layout groups above the change) is laid out
// again: layout inputs bottom-up and placement top-down, horizontally then vertically.
class LayoutRebuilder {
public:
    static void MarkDirty(SceneObject& object);
    // A child of the object came, went, moved among its siblings or was shown or hidden: only a
    // layout that reads the object's children changes (its own group or fitter and the groups
    // above), never one further down, so nothing below is searched, which keeps building or
    // clearing many children linear.
    static void MarkChildrenChanged(SceneObject& object);
    // Lays out every marked root now.
    static void Run();
    // Lays out the tree under object at once, whether marked or not.
    static void ForceRebuild(SceneObject& object);
    static bool HasPending();
};

} // namespace Engine
