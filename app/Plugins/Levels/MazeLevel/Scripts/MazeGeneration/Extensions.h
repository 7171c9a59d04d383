#pragma once

#include <utility>
#include <vector>

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/CellState.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Shuffled.h"

namespace Sprout::Levels::MazeLevelSpace::MazeGeneration {

// What the maze's carving needs besides the maze: a lazy shuffle and the walls' flags.
class Extensions {
public:
    template <class T>
    static Shuffled<T> Shuffle(std::vector<T> sequence, typename Shuffled<T>::Draw draw)
    {
        return Shuffled<T>(std::move(sequence), std::move(draw));
    }

    // The wall of the neighbouring cell that faces this one: Top and Bottom, Left and Right.
    static constexpr CellState OppositeWall(CellState wall)
    {
        const auto bits = static_cast<std::int32_t>(wall);
        return static_cast<CellState>(((bits >> 2) | (bits << 2)) & 15);
    }

    static constexpr bool HasFlag(CellState state, CellState flag) { return (state & flag) != CellState::None; }
};

} // namespace Sprout::Levels::MazeLevelSpace::MazeGeneration
