#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Sprout::Levels::MazeLevelSpace::MazeGeneration {

// A sequence handed out in a random order, one element at a time, drawing just before each one
// (a Fisher-Yates shuffle run lazily): n elements take draw(n), draw(n - 1) ... draw(1), the
// k-th draw made only when the k-th element is asked for. draw(n) gives a whole number from 0 up
// to n, n excluded.
template <class T>
class Shuffled {
public:
    using Draw = std::function<int(int)>;

    Shuffled(std::vector<T> elements, Draw draw) : _elements(std::move(elements)), _draw(std::move(draw)) {}

    // The next element, or none once every element was handed out.
    std::optional<T> Next()
    {
        if (!_started) {
            _started = true;
            _i = static_cast<int>(_elements.size()) - 1;
        } else if (_i >= 0) {
            // The element handed out last makes room for the one not yet drawn.
            _elements[static_cast<std::size_t>(_j)] = _elements[static_cast<std::size_t>(_i)];
            --_i;
        }
        if (_i < 0)
            return std::nullopt;
        _j = _draw(_i + 1);
        return _elements[static_cast<std::size_t>(_j)];
    }

private:
    std::vector<T> _elements;
    Draw _draw;
    bool _started = false;
    int _i = -1;
    int _j = 0;
};

} // namespace Sprout::Levels::MazeLevelSpace::MazeGeneration
