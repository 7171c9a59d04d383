#pragma once

#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Lays its children out from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(Axis::Horizontal);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical); }
};

} // namespace Engine
