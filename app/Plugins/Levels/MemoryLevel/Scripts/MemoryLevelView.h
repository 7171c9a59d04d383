#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::MemoryLevelSpace {

// What the MemoryLevel screen draws.
class MemoryLevelView : public Sprout::View {};

} // namespace Sprout::Levels::MemoryLevelSpace
