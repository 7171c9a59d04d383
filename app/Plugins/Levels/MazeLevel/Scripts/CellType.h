#pragma once

#include <cstdint>

namespace Sprout::Levels::MazeLevelSpace {

// What stands on a path square besides the path.
enum class CellType : std::int32_t { Entrance = 0, Collectible = 1, Exit = 2 };

} // namespace Sprout::Levels::MazeLevelSpace
