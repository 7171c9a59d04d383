/*
 * Carves a grid of fully walled cells into a maze and prints it as text. Create checks the size
 * and the constructor does all the carving, so the maze a caller receives is already finished.
 * Random choices go through Next: the starting column, the starting row, then the shuffles of each
 * entered cell's neighbours. Changing the order of those calls changes the maze that a given
 * sequence of draws makes. A wall between two cells is stored in both of them, and carving must
 * clear both copies.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Maze.h"

#include <algorithm>

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Extensions.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"

namespace Sprout::Levels::MazeLevelSpace::MazeGeneration {

namespace {

// Mixes four values of the device through a seed_seq, so the generator's large state does not hang
// on a single number.
std::mt19937_64 UnpredictableGenerator()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

} // namespace

std::unique_ptr<Maze> Maze::Create(int width, int height, Draw draw)
{
    // Checked before construction: a negative size would turn into a huge cell count, and a size
    // of 0 would leave Next no number to draw.
    if (Engine::Guard::Refuses(width < 1 || height < 1, "Maze", "a maze needs at least one column and one row, not " +
                                                                    std::to_string(width) + " x " + std::to_string(height)))
        return nullptr;
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<Maze>(new Maze(width, height, std::move(draw)));
}

Maze::Maze(int width, int height, Draw draw)
    : _cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), CellState::Initial),
      _width(width),
      _height(height),
      _rng(UnpredictableGenerator()),
      _draw(std::move(draw))
{
    // Two statements, so the column is drawn before the row; as arguments of one call their order
    // would be unspecified.
    const int x0 = Next(_width);
    const int y0 = Next(_height);
    Carve(Point(x0, y0));
}

int Maze::Next(int n)
{
    // The distribution includes both of its bounds, hence n - 1.
    if (!_draw)
        return std::uniform_int_distribution<int>(0, n - 1)(_rng);
    const int drawn = _draw(n);
    if (drawn >= 0 && drawn < n)
        return drawn;
    // With n = 4, a draw of 7 counts as 3 and a draw of -2 as 0, so the result can be used as an
    // index.
    Engine::Log::Error("A maze's draw from 0 up to " + std::to_string(n) + " gave " + std::to_string(drawn) + "; it counts as the nearest");
    return std::clamp(drawn, 0, n - 1);
}

std::vector<RemoveWallAction> Maze::GetNeighbours(Point p) const
{
    // Cells beyond the edge are left out: (0, 0) in a 3 x 3 maze gives right, then bottom. The
    // shuffle draws positions in this list, so reordering it changes the maze made from the same
    // draws.
    std::vector<RemoveWallAction> neighbours;
    if (p.X() > 0)
        neighbours.push_back({Point(p.X() - 1, p.Y()), CellState::Left});
    if (p.Y() > 0)
        neighbours.push_back({Point(p.X(), p.Y() - 1), CellState::Top});
    if (p.X() < _width - 1)
        neighbours.push_back({Point(p.X() + 1, p.Y()), CellState::Right});
    if (p.Y() < _height - 1)
        neighbours.push_back({Point(p.X(), p.Y() + 1), CellState::Bottom});
    return neighbours;
}

// The walk visits a cell, then each of its neighbours in a shuffled order, carving into every one
// not visited yet when its turn comes and walking on from there before the next one is drawn. It
// keeps its own stack of the cells under way rather than recursing, in the same order: a walk
// through every cell of a large maze would otherwise nest as deep as the maze has cells.
void Maze::Carve(Point start)
{
    const Shuffled<RemoveWallAction>::Draw draw = [this](int n) { return Next(n); };
    struct Visit {
        Point cell;
        Shuffled<RemoveWallAction> ways;
    };
    std::vector<Visit> underWay;
    // Marks the cell at once, so that no later step of the walk carves into it again.
    auto enter = [&](Point cell) {
        At(cell) = At(cell) | CellState::Visited;
        underWay.push_back({cell, Extensions::Shuffle(GetNeighbours(cell), draw)});
    };
    enter(start);
    while (!underWay.empty()) {
        // This reference holds only until enter pushes another visit, which may move the vector's
        // elements; nothing below uses it after that call.
        Visit& visit = underWay.back();
        std::optional<RemoveWallAction> way = visit.ways.Next();
        if (!way) {
            underWay.pop_back();
            continue;
        }
        // The neighbour has used up its draw even when it is skipped. Opening a wall to a visited
        // cell would close a loop and give two paths between cells.
        if (Extensions::HasFlag(At(way->Neighbour), CellState::Visited))
            continue;
        At(visit.cell) = Without(At(visit.cell), way->Wall);
        // Going right from a cell at 143 (Visited and four walls) leaves it at 141; the neighbour
        // loses Left, the opposite of Right, and goes from 15 to 7.
        At(way->Neighbour) = Without(At(way->Neighbour), Extensions::OppositeWall(way->Wall));
        enter(way->Neighbour);
    }
}

std::string Maze::DisplayString() const
{
    auto wall = [](CellState state, CellState flag) { return Extensions::HasFlag(state, flag) ? 'X' : 'E'; };
    std::string text;
    // The extra character in each line is its line feed: a 3 x 2 maze takes 5 lines of 8, so 40
    // characters.
    text.reserve(static_cast<std::size_t>(2 * _height + 1) * static_cast<std::size_t>(2 * _width + 2));
    text.append(static_cast<std::size_t>(2 * _width + 1), 'X');
    text += '\n';
    for (int y = 0; y < _height; ++y) {
        // Only the first column needs its left wall read; further on, the right wall of one cell
        // is also the left wall of the next.
        text += wall(Cell(0, y), CellState::Left);
        for (int x = 0; x < _width; ++x) {
            text += 'E';
            text += wall(Cell(x, y), CellState::Right);
        }
        text += '\n';
        text += 'X';
        for (int x = 0; x < _width; ++x) {
            text += wall(Cell(x, y), CellState::Bottom);
            // The square diagonal to a cell is a wall whatever was carved, since openings lie only
            // between side-by-side cells.
            text += 'X';
        }
        text += '\n';
    }
    return text;
}

} // namespace Sprout::Levels::MazeLevelSpace::MazeGeneration
