/*
 * Applies the chosen fit to one axis at a time when the layout pass asks for it. Changing a mode
 * or enabling the component only marks the object for layout.
 */
#include "engine/UI/ContentSizeFitter.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    _horizontalFit = mode;
    LayoutRebuilder::MarkDirty(Object());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    _verticalFit = mode;
    LayoutRebuilder::MarkDirty(Object());
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkDirty(Object()); }

void ContentSizeFitter::Fit(Axis axis)
{
    const FitMode mode = axis == Axis::Horizontal ? _horizontalFit : _verticalFit;
    // An unconstrained axis keeps its present size, so anchors or other code can still set it.
    if (mode == FitMode::Unconstrained)
        return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(Object(), axis)
                                                : LayoutUtility::PreferredSize(Object(), axis);
    Rect().SetSizeWithCurrentAnchors(axis, size);
}

} // namespace Engine
