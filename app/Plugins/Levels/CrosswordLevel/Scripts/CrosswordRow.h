#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class GridLayoutGroup;
}

namespace Sprout::Levels::CrosswordLevelSpace {

// One line of the grid: its squares side by side.
class CrosswordRow : public Engine::Component {
public:
    // Set by the template:
    Engine::GridLayoutGroup* _gridLayoutGroup = nullptr;

    // Squares of size x size, the row as wide as its squares take.
    void SetCellSize(float size);
};

} // namespace Sprout::Levels::CrosswordLevelSpace
