#pragma once

namespace Sprout::Levels::MazeLevelSpace::MazeGeneration {

// A cell of a maze: its column (0 at the left) and its row (0 at the top).
class Point {
public:
    Point(int x, int y) : _x(x), _y(y) {}

    int X() const { return _x; }
    int Y() const { return _y; }

    bool operator==(const Point&) const = default;

private:
    int _x;
    int _y;
};

} // namespace Sprout::Levels::MazeLevelSpace::MazeGeneration
