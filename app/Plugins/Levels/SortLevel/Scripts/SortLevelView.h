#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::SortLevelSpace {

// What the SortLevel screen draws.
class SortLevelView : public Sprout::View {};

} // namespace Sprout::Levels::SortLevelSpace
