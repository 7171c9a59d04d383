#include "engine/Core/Backoff.h"

#include <algorithm>

namespace Engine {

std::chrono::milliseconds Backoff::After(int failures) const
{
    if (failures <= 0)
        return std::chrono::milliseconds::zero();
    std::chrono::milliseconds wait = First;
    // Stops doubling at the limit, so that no count of failures overflows.
    for (int i = 1; i < failures && wait < Limit; ++i)
        wait *= 2;
    return std::min(wait, Limit);
}

} // namespace Engine
