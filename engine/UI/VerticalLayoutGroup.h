#pragma once

#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Lays its children out from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine
