#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::ActivityLevelSpace {

// What the ActivityLevel screen draws.
class ActivityLevelView : public Sprout::View {};

} // namespace Sprout::Levels::ActivityLevelSpace
