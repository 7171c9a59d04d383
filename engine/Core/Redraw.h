#pragma once

#include <cstdint>

namespace Engine {

// Counts visible changes. Anything that changes what the canvas shows calls Request(); the
// painter redraws only when the count moved since its last frame, so an unchanged frame draws
// nothing.
class Redraw {
public:
    static void Request() { ++Counter(); }
    static std::uint64_t Revision() { return Counter(); }

private:
    static std::uint64_t& Counter()
    {
        static std::uint64_t counter = 1;
        return counter;
    }
};

} // namespace Engine
