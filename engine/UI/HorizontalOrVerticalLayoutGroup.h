#pragma once

#include "engine/UI/LayoutGroup.h"

namespace Engine {

// Lines its children up along one axis with spacing, optionally sizing them (child control) and
// sharing spare room among them (force expand, flexible sizes).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }
    bool ChildControlWidth() const { return _childControlWidth; }
    bool ChildControlHeight() const { return _childControlHeight; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);
    // The largest length along the group's axis, up to limit, at which it ends just after a whole
    // child at its preferred size (its padding, the children and the spacing between them): a
    // window that long over the group shows whole rows. The whole group when it fits, at least
    // its first child.
    float WholeChildrenExtent(float limit) const;

    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(Axis::Horizontal);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}
    void CalcAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);

private:
    void ChildSizes(const SceneObject& child, Axis axis, bool controlSize, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;

    bool _isVertical;
    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

} // namespace Engine
