/*
 * Measures the children of a row or column and places them. CalcAlongAxis adds up their sizes
 * along the group's own axis, or takes the largest on the other one, and hands the totals to the
 * base class. SetChildrenAlongAxis reads those totals back to share out the real size, so an axis
 * must be measured before it is placed. Both take their figures from ChildSizes, which keeps the
 * two passes in agreement.
 */
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/Core/SceneObject.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height)
{
    Set(_childControlWidth, width);
    Set(_childControlHeight, height);
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    Set(_childForceExpandWidth, width);
    Set(_childForceExpandHeight, height);
}

// With limit 100, padding 10 at both ends, spacing 5 and three children of 30, the candidate
// lengths are 50, 85 and 120, so the result is 85.
float HorizontalOrVerticalLayoutGroup::WholeChildrenExtent(float limit) const
{
    const Axis axis = _isVertical ? Axis::Vertical : Axis::Horizontal;
    const bool controlSize = _isVertical ? _childControlHeight : _childControlWidth;
    const float startPadding = _isVertical ? GetPadding().top : GetPadding().left;
    const float endPadding = _isVertical ? GetPadding().bottom : GetPadding().right;
    float extent = startPadding;
    float fitting = 0;
    bool first = true;
    // Read from the children themselves: a group just filled has not been laid out yet.
    for (const SceneObject* child : Object().Children()) {
        if (!child->ActiveSelf() || child->IsBeingDestroyed() || LayoutUtility::IgnoresLayout(*child))
            continue;
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, false, min, preferred, flexible);
        extent += (first ? 0 : _spacing) + preferred;
        // The first child counts even when it is longer than the limit, so the result can exceed
        // limit.
        if (first || extent + endPadding <= limit)
            fitting = extent + endPadding;
        first = false;
    }
    return first ? startPadding + endPadding : fitting;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const SceneObject& child, Axis axis, bool controlSize,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const
{
    // A child the group does not size offers its present size as both minimum and preferred, so a
    // squeezed group leaves its slot unchanged.
    if (!controlSize) {
        min = axis == Axis::Horizontal ? child.Rect().SizeDelta().x : child.Rect().SizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::MinSize(child, axis);
        preferred = LayoutUtility::PreferredSize(child, axis);
        flexible = LayoutUtility::FlexibleSize(child, axis);
    }
    // A child that already asks for more than 1 keeps its larger share.
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const float combinedPadding = horizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
    const bool controlSize = horizontal ? _childControlWidth : _childControlHeight;
    const bool forceExpand = horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    const bool alongOtherAxis = _isVertical == horizontal;
    for (const SceneObject* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing for every child, one more than there are gaps.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // A child may prefer less than its minimum, but the total must not: SetChildrenAlongAxis
    // divides by the difference of the two.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const float size = horizontal ? Rect().Width() : Rect().Height();
    const bool controlSize = horizontal ? _childControlWidth : _childControlHeight;
    const bool forceExpand = horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const float combinedPadding = horizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
    const bool alongOtherAxis = _isVertical == horizontal;

    auto place = [&](SceneObject& child, float position, float childSize) {
        RectTransform& rect = child.Rect();
        if (controlSize) {
            LayoutUtility::SetInsetFromParentEdge(rect, axis, position, childSize);
        } else {
            // The child keeps its size and is aligned within its slot: 40 wide in a slot of 100 at
            // alignment 0.5, it moves in by 30.
            const float own = horizontal ? rect.SizeDelta().x : rect.SizeDelta().y;
            LayoutUtility::SetInsetFromParentEdge(rect, axis, position + (childSize - own) * alignment);
        }
    };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (SceneObject* child : RectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float upper = flexible > 0 ? size : preferred;
            // Only a flexible child may grow past its preferred size. The inner max keeps the
            // clamp's bounds in order when that size is below the minimum.
            const float required = std::clamp(innerSize, min, std::max(min, upper));
            place(*child, StartOffset(axis, required), required);
        }
        return;
    }

    float position = horizontal ? GetPadding().left : GetPadding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // When no child takes spare room, the alignment shifts the whole block instead.
        if (TotalFlexible(axis) == 0)
            position = StartOffset(axis, TotalPreferred(axis) - combinedPadding);
        else
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    // 0 gives minimum sizes, 1 preferred ones. With totals of 100 and 200 and a size of 150 it is
    // 0.5, so a child ranging from 20 to 60 gets 40. Equal totals leave it at 0, avoiding a
    // division by zero.
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (SceneObject* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        // A surplus of 60 over flexible sizes 1 and 2 adds 20 and 40.
        childSize += flexible * flexibleMultiplier;
        place(*child, position, childSize);
        position += childSize + _spacing;
    }
}

} // namespace Engine
