#pragma once

#include <cstdint>

namespace Sprout::Levels::MazeLevelSpace::MazeGeneration {

// The walls of one cell and whether the carving walk has entered it, as flags. Top faces the cell
// at y - 1, Bottom y + 1, Left x - 1, Right x + 1.
enum class CellState : std::int32_t {
    None = 0,
    Top = 1,
    Right = 2,
    Bottom = 4,
    Left = 8,
    // Every wall: a cell before carving.
    Initial = 15,
    Visited = 128,
};

constexpr CellState operator|(CellState a, CellState b)
{
    return static_cast<CellState>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr CellState operator&(CellState a, CellState b)
{
    return static_cast<CellState>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// The state without those flags.
constexpr CellState Without(CellState state, CellState flags)
{
    return static_cast<CellState>(static_cast<std::int32_t>(state) & ~static_cast<std::int32_t>(flags));
}

} // namespace Sprout::Levels::MazeLevelSpace::MazeGeneration
