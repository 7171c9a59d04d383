#pragma once

#include <chrono>

namespace Engine {

// A wait that doubles with each failure in a row: none before a failure, First after the first,
// twice that after the second, and so on, never more than Limit.
struct Backoff {
    std::chrono::milliseconds First;
    std::chrono::milliseconds Limit;

    std::chrono::milliseconds After(int failures) const;
};

} // namespace Engine
