#pragma once

#include <cstdint>

namespace Engine {

// Counts visible changes. Anything that changes what the canvas shows calls Request(); the
// painter redraws only when the count moved since its last frame, so an unchanged frame draws
// nothing. Request returns the new count, which no other change shares: a graphic keeps it to
// tell the painter it changed since a frame.
class Redraw {
public:
    static std::uint64_t Request() { return ++Counter(); }
    static std::uint64_t Revision() { return Counter(); }

private:
    static std::uint64_t& Counter()
    {
        static std::uint64_t counter = 1;
        return counter;
    }
};

} // namespace Engine
