#pragma once

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/CellState.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Point.h"

namespace Sprout::Levels::MazeLevelSpace::MazeGeneration {

// A way out of a cell: the neighbouring cell, and the wall of this cell that faces it.
struct RemoveWallAction {
    Point Neighbour;
    CellState Wall;

    bool operator==(const RemoveWallAction&) const = default;
};

} // namespace Sprout::Levels::MazeLevelSpace::MazeGeneration
