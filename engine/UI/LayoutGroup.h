#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/UI/Layout.h"

namespace Engine {

// Base of the components that place their children: padding, alignment, the children that take
// part (active, not ignoring layout), and the group's own layout sizes.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding);
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);

    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    void CalculateLayoutInputHorizontal() override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();
    const std::vector<SceneObject*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis);
    float AlignmentOnAxis(Axis axis) const;
    // Start of content of the given size (without padding) inside the group, by alignment.
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    float TotalMin(Axis axis) const { return _totalMin[axis == Axis::Horizontal ? 0 : 1]; }
    float TotalPreferred(Axis axis) const { return _totalPreferred[axis == Axis::Horizontal ? 0 : 1]; }
    float TotalFlexible(Axis axis) const { return _totalFlexible[axis == Axis::Horizontal ? 0 : 1]; }
    template <class T>
    void Set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

private:
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
    std::vector<SceneObject*> _rectChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

} // namespace Engine
