#pragma once

#include "engine/Core/Matrix2D.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"

namespace Engine {

class SceneObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

// The layout rectangle every scene object has, placed inside its parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of its own size), an anchored position (pivot
// relative to the anchors) and a size delta (size beyond the anchors' span). Canvas units, y up.
class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : _owner(owner) {}

    SceneObject& Object() const { return _owner; }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 LocalScale() const { return _localScale; }
    // Degrees, counter-clockwise.
    float LocalRotation() const { return _localRotation; }

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetLocalScale(Vector2 value);
    void SetLocalRotation(float degrees);

    // Bottom-left corner relative to the lower-left anchor, and top-right corner relative to the
    // upper-right anchor. Setting one keeps the other corner in place.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Anchors stretched over the whole parent, no offsets.
    void Stretch();
    // Sets the size along one axis without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Size of the rectangle in its own units.
    Vector2 Size() const;
    // The same, given the parent's size.
    Vector2 Size(Vector2 parentSize) const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The rectangle in its own coordinates: the pivot is at the origin.
    Rect LocalRect() const;
    // Maps points of the rectangle's own frame (origin at its bottom-left corner) to its
    // parent's frame, and to the canvas.
    Matrix2D ParentFromLocal() const;
    // The same, given the parent's size (a caller that places many siblings works it out once).
    Matrix2D ParentFromLocal(Vector2 parentSize) const;
    Matrix2D WorldFromLocal() const;
    // Bounds of the rectangle on the canvas, scale and rotation included.
    Rect WorldRect() const;
    // Where the pivot stands on the canvas (canvas units, y up: the frame of every world
    // position), and a move that puts it at a canvas point, whatever the parents' scale.
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 canvasPoint);
    // A canvas point in the rectangle's own frame, from the pivot (the frame of LocalRect).
    Vector2 WorldToLocal(Vector2 canvasPoint) const;
    // Whether a canvas point falls inside the rectangle, rotation included.
    bool ContainsWorldPoint(Vector2 point) const;

private:
    Vector2 ParentSize() const;
    void Changed(bool sizeChanged);

    SceneObject& _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    Vector2 _localScale{1, 1};
    float _localRotation = 0;
};

} // namespace Engine
