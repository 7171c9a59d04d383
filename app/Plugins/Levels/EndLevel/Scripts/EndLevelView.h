#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::EndLevelSpace {

// What the EndLevel screen draws.
class EndLevelView : public Sprout::View {};

} // namespace Sprout::Levels::EndLevelSpace
