#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::YNLevelSpace {

// What the YNLevel screen draws.
class YNLevelView : public Sprout::View {};

} // namespace Sprout::Levels::YNLevelSpace
