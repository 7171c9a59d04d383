#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::CrosswordLevelSpace {

// What the CrosswordLevel screen draws.
class CrosswordLevelView : public Sprout::View {};

} // namespace Sprout::Levels::CrosswordLevelSpace
