/*
 * Shared groundwork for components that place children: it gathers the children that take part,
 * stores the group's own totals per axis and turns the alignment into a start offset. The list is
 * gathered in the horizontal input step and stays as it is for the later steps of the pass.
 */
#include "engine/UI/LayoutGroup.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

void LayoutGroup::SetPadding(Padding padding)
{
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) { Set(_childAlignment, alignment); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkDirty(Object()); }

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    _rectChildren.clear();
    // A child on its way out at the end of the frame no longer takes room: what replaces it in
    // the same frame is laid out as it will stand.
    for (SceneObject* child : Object().Children()) {
        if (child->ActiveInHierarchy() && !child->IsBeingDestroyed() && !LayoutUtility::IgnoresLayout(*child))
            _rectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis)
{
    const int i = axis == Axis::Horizontal ? 0 : 1;
    _totalMin[i] = totalMin;
    _totalPreferred[i] = totalPreferred;
    _totalFlexible[i] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const
{
    const int value = static_cast<int>(_childAlignment);
    // The enum runs row by row, three to a row: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across
    // and 7 / 3 = 2 gives 1 down.
    return axis == Axis::Horizontal ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) const
{
    const bool horizontal = axis == Axis::Horizontal;
    const float required = requiredSpaceWithoutPadding + (horizontal ? _padding.Horizontal() : _padding.Vertical());
    const float available = horizontal ? Rect().Width() : Rect().Height();
    // Negative when the content is too large, so centred content then overflows both sides
    // equally. With width 100, padding 10 and 10 and content 40, the surplus is 40 and centring
    // starts at 10 + 20 = 30.
    const float surplus = available - required;
    return (horizontal ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

} // namespace Engine
