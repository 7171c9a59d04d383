#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/CellState.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Point.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/RemoveWallAction.h"

namespace Sprout::Levels::MazeLevelSpace::MazeGeneration {

// A perfect maze (one path, exactly, between any two cells) carved by recursive backtracking on
// a grid of width x height cells, complete once made. Every random choice is a draw: a whole
// number from 0 up to n, n excluded, from the maze's own generator, seeded afresh for each maze.
// So a given sequence of draws always makes the same maze, whoever draws them.
class Maze {
public:
    using Draw = std::function<int(int n)>;

    // A maze carved with its own generator, or with that draw in its place (a test's sequence).
    // Null, with the reason logged, for a size below 1.
    static std::unique_ptr<Maze> Create(int width, int height, Draw draw = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The state of cell (x, y), which must lie in the maze.
    CellState Cell(int x, int y) const { return _cells[Index(x, y)]; }

    // The cells next to p, in this order: left, top, right, bottom; each with the wall of p that
    // faces it.
    std::vector<RemoveWallAction> GetNeighbours(Point p) const;

    // The maze as text: 2 x height + 1 lines of 2 x width + 1 characters, each line ending with a
    // line feed, "X" a wall and "E" an open square. Cell (x, y) is at line 2y + 1, column 2x + 1;
    // the opening to its right at column 2x + 2, the one below it at line 2y + 2.
    std::string DisplayString() const;

private:
    Maze(int width, int height, Draw draw);

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y); }
    CellState& At(Point p) { return _cells[Index(p.X(), p.Y())]; }
    int Next(int n);
    void Carve(Point start);

    // [x, y], column by column.
    std::vector<CellState> _cells;
    int _width;
    int _height;
    std::mt19937_64 _rng;
    // A test's draws, when given.
    Draw _draw;
};

} // namespace Sprout::Levels::MazeLevelSpace::MazeGeneration
