#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::MazeLevelSpace {

// What the MazeLevel screen draws.
class MazeLevelView : public Sprout::View {};

} // namespace Sprout::Levels::MazeLevelSpace
