/*
 * Sizes an object's own rectangle from a width-over-height ratio. The setters and enabling only
 * mark the object for layout; the work happens when the layout pass calls SetLayoutHorizontal or
 * SetLayoutVertical, which both run the whole of UpdateRect. One side may follow the other, or
 * both may follow the parent.
 */
#include "engine/UI/AspectRatioFitter.h"

#include <algorithm>

#include "engine/Core/SceneObject.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode)
{
    _aspectMode = mode;
    LayoutRebuilder::MarkDirty(Object());
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    // The lower bound keeps the ratio above zero, since UpdateRect divides by it.
    _aspectRatio = std::clamp(ratio, 0.001f, 1000.0f);
    LayoutRebuilder::MarkDirty(Object());
}

void AspectRatioFitter::OnEnable() { LayoutRebuilder::MarkDirty(Object()); }

void AspectRatioFitter::UpdateRect()
{
    RectTransform& rect = Rect();
    switch (_aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rect.SetSizeWithCurrentAnchors(Axis::Vertical, rect.Width() / _aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        rect.SetSizeWithCurrentAnchors(Axis::Horizontal, rect.Height() * _aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        const SceneObject* parent = Object().Parent();
        if (!parent)
            return;
        const Vector2 parentSize = parent->Rect().Size();
        // Fitting takes the parent's width when the parent is relatively taller; covering takes
        // its width when the parent is relatively wider.
        const bool parentWider = parentSize.y * _aspectRatio < parentSize.x;
        // A 200 by 100 parent at ratio 1 is the wider one. Fitting then takes the height: the
        // delta is 100 - 200 = -100 across, giving 100 by 100. Covering takes the width: the delta
        // is 200 - 100 = 100 upwards, giving 200 by 200.
        const bool widthFromParent = parentWider == (_aspectMode == AspectMode::EnvelopeParent);
        // Stretched anchors make the size delta an amount added to the parent's size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta(widthFromParent ? Vector2{0, parentSize.x / _aspectRatio - parentSize.y}
                                          : Vector2{parentSize.y * _aspectRatio - parentSize.x, 0});
        return;
    }
    }
}

} // namespace Engine
