#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::SwipeLevelSpace {

// What the SwipeLevel screen draws.
class SwipeLevelView : public Sprout::View {};

} // namespace Sprout::Levels::SwipeLevelSpace
