/*
 * Works out where a rectangle lies from its anchors, pivot, position, size delta, scale and
 * rotation. Sizes and matrices are not stored: they are computed on request by walking up the
 * parents, so a change higher up shows in the next call. Writes end in Changed, which asks for a
 * redraw and, when the size may differ, marks the layout dirty.
 */
#include "engine/UI/RectTransform.h"

#include <cmath>

#include "engine/Core/Redraw.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

void RectTransform::Changed(bool sizeChanged)
{
    Redraw::Request();
    // Only a new size changes a layout; moving an object inside a group (a shake, a slide) must
    // not make the group put it back.
    if (sizeChanged)
        LayoutRebuilder::MarkDirty(_owner);
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    if (value == _anchorMin) return;
    _anchorMin = value;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    if (value == _anchorMax) return;
    _anchorMax = value;
    Changed(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    // Both anchors change under one notification, so the layout is marked once.
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Changed(true);
}

void RectTransform::SetPivot(Vector2 value)
{
    if (value == _pivot) return;
    _pivot = value;
    // The size does not depend on the pivot, though the rectangle shifts, since another point of
    // it now sits at the anchored position.
    Changed(false);
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    if (value == _anchoredPosition) return;
    _anchoredPosition = value;
    Changed(false);
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    if (value == _sizeDelta) return;
    _sizeDelta = value;
    Changed(true);
}

void RectTransform::SetLocalScale(Vector2 value)
{
    if (value == _localScale) return;
    _localScale = value;
    Changed(false);
}

void RectTransform::SetLocalRotation(float degrees)
{
    if (degrees == _localRotation) return;
    _localRotation = degrees;
    Changed(false);
}

// With position 10, size delta 100 and pivot 0.5, the offsets on that axis are -40 and 60.
Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - _sizeDelta.Scale(_pivot); }

Vector2 RectTransform::OffsetMax() const { return _anchoredPosition + _sizeDelta.Scale(Vector2{1, 1} - _pivot); }

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Moving the low corner by d takes d off the size and moves the pivot by its share, 1 - pivot.
    // From offsets -40 and 60, setting -20 gives size delta 80 and position 20, and the high
    // corner stays at 20 + 40 = 60.
    const Vector2 offset = value - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset.Scale(Vector2{1, 1} - _pivot);
    Changed(true);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    // The mirror of SetOffsetMin: the size grows by d and the pivot moves by d times its fraction,
    // which holds the low corner still.
    const Vector2 offset = value - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset.Scale(_pivot);
    Changed(true);
}

void RectTransform::Stretch()
{
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    // With anchors at 0 and 1, a zero delta makes the size equal the parent's. Pivot, scale and
    // rotation are kept.
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const Vector2 parent = ParentSize();
    Vector2 delta = _sizeDelta;
    // The anchors already supply part of the size. Stretched over a parent 300 wide, a wanted
    // width of 200 needs a delta of -100; with both anchors together the delta is the width
    // itself.
    if (axis == Axis::Horizontal)
        delta.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else
        delta.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

Vector2 RectTransform::ParentSize() const
{
    const SceneObject* parent = _owner.Parent();
    // A root has no parent size to take a share of, so its size is its size delta alone.
    return parent ? parent->Rect().Size() : Vector2{};
}

Vector2 RectTransform::Size() const { return Size(ParentSize()); }

Vector2 RectTransform::Size(Vector2 parentSize) const { return parentSize.Scale(_anchorMax - _anchorMin) + _sizeDelta; }

Rect RectTransform::LocalRect() const
{
    const Vector2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Matrix2D RectTransform::ParentFromLocal() const { return ParentFromLocal(ParentSize()); }

Matrix2D RectTransform::ParentFromLocal(Vector2 parent) const
{
    const Vector2 anchorLow = parent.Scale(_anchorMin);
    const Vector2 anchorHigh = parent.Scale(_anchorMax);
    const Vector2 size = (anchorHigh - anchorLow) + _sizeDelta;
    const Vector2 pivotPoint = anchorLow + (anchorHigh - anchorLow).Scale(_pivot) + _anchoredPosition;
    // The rightmost matrix acts first: the pivot is moved to the origin, then scale, rotation and
    // placement follow. Scale and rotation therefore work about the pivot, and another order would
    // swing the rectangle around its corner.
    Matrix2D matrix = Matrix2D::Translation(pivotPoint);
    if (_localRotation != 0)
        matrix = matrix * Matrix2D::Rotation(_localRotation);
    if (_localScale != Vector2{1, 1})
        matrix = matrix * Matrix2D::Scaling(_localScale);
    return matrix * Matrix2D::Translation(-size.Scale(_pivot));
}

Matrix2D RectTransform::WorldFromLocal() const
{
    const SceneObject* parent = _owner.Parent();
    return parent ? parent->Rect().WorldFromLocal() * ParentFromLocal() : ParentFromLocal();
}

Rect RectTransform::WorldRect() const
{
    const Vector2 size = Size();
    return WorldFromLocal().MapBounds({0, 0, size.x, size.y});
}

Vector2 RectTransform::WorldPosition() const { return WorldFromLocal().Map(Size().Scale(_pivot)); }

void RectTransform::SetWorldPosition(Vector2 canvasPoint)
{
    const Vector2 move = canvasPoint - WorldPosition();
    const SceneObject* parent = _owner.Parent();
    if (!parent) {
        SetAnchoredPosition(_anchoredPosition + move);
        return;
    }
    // The anchored position is in the parent's units: the move goes through the parent's scale
    // and rotation, not its place.
    const Matrix2D toParent = parent->Rect().WorldFromLocal().Inverted();
    // Subtracting the mapped origin removes the translation from the inverse. Under a parent
    // scaled by 2, a canvas move of 10 becomes 5.
    SetAnchoredPosition(_anchoredPosition + toParent.Map(move) - toParent.Map({0, 0}));
}

Vector2 RectTransform::WorldToLocal(Vector2 canvasPoint) const
{
    return WorldFromLocal().Inverted().Map(canvasPoint) - Size().Scale(_pivot);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const
{
    const Matrix2D world = WorldFromLocal();
    // A zero scale flattens the rectangle and leaves no inverse; it then contains no point.
    if (!world.IsInvertible())
        return false;
    const Vector2 local = world.Inverted().Map(point);
    const Vector2 size = Size();
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

} // namespace Engine
