/*
 * Formats a vector with two decimals per component; snprintf cuts text beyond 63 characters.
 */
#include "engine/Core/Vector2.h"

#include <cstdio>

namespace Engine {

std::string Vector2::ToString() const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

} // namespace Engine
