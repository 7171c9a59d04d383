#pragma once

#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Lays its children out from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace Engine
