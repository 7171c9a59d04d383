#pragma once

#include "engine/UI/RectTransform.h"

namespace Engine {

class SceneObject;

// What an object asks of a layout: minimum, preferred and flexible sizes per axis. A negative
// value means "no opinion". Among several sources on one object the highest priority wins.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets sizes or positions during the layout pass.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of an object's own size run before those that place its children.
    virtual bool ControlsOwnSize() const { return false; }
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Placement of content inside a larger rectangle.
enum class Alignment {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

// Reads the combined layout sizes of an object.
class LayoutUtility {
public:
    static float MinSize(const SceneObject& object, Axis axis);
    static float PreferredSize(const SceneObject& object, Axis axis);
    static float FlexibleSize(const SceneObject& object, Axis axis);
    // Whether the object takes no part in its parent's layout.
    static bool IgnoresLayout(const SceneObject& object);
    // Places a child along one axis from its parent's left (horizontal) or top (vertical) edge.
    static void SetInsetFromParentEdge(RectTransform& rect, Axis axis, float inset, float size);
    static void SetInsetFromParentEdge(RectTransform& rect, Axis axis, float inset);
};

} // namespace Engine
