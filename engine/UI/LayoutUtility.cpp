/*
 * Answers what size an object wants by combining its enabled layout sources, and positions a child
 * against its parent's edge. Each size query reads one property from every source and resolves it
 * by priority, separately from the other properties, so the minimum and the preferred size may
 * come from different components.
 */
#include <algorithm>

#include "engine/Core/Component.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Layout.h"
#include "engine/UI/LayoutElement.h"

namespace Engine {

namespace {
template <class Read>
float Property(const SceneObject& object, float fallback, Read read)
{
    float value = fallback;
    // Low enough that the first source with an opinion replaces the fallback.
    int priority = -1000000;
    for (const auto& component : object.Components()) {
        if (!component->Enabled())
            continue;
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source)
            continue;
        const float candidate = read(*source);
        // Skipped before its priority is looked at, so a high-priority source without an opinion
        // does not hide a lower one that has a size.
        if (candidate < 0)
            continue;
        const int candidatePriority = source->LayoutPriority();
        // Priority beats size, and size only breaks ties: 80 at priority 1 wins over 120 at
        // priority 0, but between 80 and 100 both at priority 1 the result is 100.
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}
} // namespace

float LayoutUtility::MinSize(const SceneObject& object, Axis axis)
{
    return axis == Axis::Horizontal ? Property(object, 0, [](const LayoutSource& s) { return s.MinWidth(); })
                                    : Property(object, 0, [](const LayoutSource& s) { return s.MinHeight(); });
}

float LayoutUtility::PreferredSize(const SceneObject& object, Axis axis)
{
    const float preferred = axis == Axis::Horizontal
                                ? Property(object, 0, [](const LayoutSource& s) { return s.PreferredWidth(); })
                                : Property(object, 0, [](const LayoutSource& s) { return s.PreferredHeight(); });
    // The preferred size never falls below the minimum: minimum 50 and preferred 30 give 50.
    return std::max(MinSize(object, axis), preferred);
}

float LayoutUtility::FlexibleSize(const SceneObject& object, Axis axis)
{
    return axis == Axis::Horizontal ? Property(object, 0, [](const LayoutSource& s) { return s.FlexibleWidth(); })
                                    : Property(object, 0, [](const LayoutSource& s) { return s.FlexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const SceneObject& object)
{
    // One enabled element that ignores layout is enough, whatever its priority.
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->Enabled() && element->IgnoreLayout())
            return true;
    }
    return false;
}

void LayoutUtility::SetInsetFromParentEdge(RectTransform& rect, Axis axis, float inset, float size)
{
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Horizontal insets count from the left edge, vertical ones from the top edge.
    const bool fromEnd = i == 1;
    Vector2 anchorMin = rect.AnchorMin();
    Vector2 anchorMax = rect.AnchorMax();
    Vector2 sizeDelta = rect.SizeDelta();
    Vector2 position = rect.AnchoredPosition();
    const float pivot = i == 0 ? rect.Pivot().x : rect.Pivot().y;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // The position is that of the pivot, measured from the anchored edge, and it is negative
    // downwards from the top. With inset 10, size 40 and pivot 0.5, the horizontal offset is 10 +
    // 20 = 30 and the vertical one is -10 - 20 = -30.
    const float offset = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    if (i == 0) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        position.x = offset;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        position.y = offset;
    }
    // The other axis is written back with the values read above, so horizontal and vertical
    // placement do not disturb each other.
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

void LayoutUtility::SetInsetFromParentEdge(RectTransform& rect, Axis axis, float inset)
{
    // Takes the size delta as the size, which holds when both anchors already coincide on this
    // axis.
    const float size = axis == Axis::Horizontal ? rect.SizeDelta().x : rect.SizeDelta().y;
    SetInsetFromParentEdge(rect, axis, inset, size);
}

} // namespace Engine
