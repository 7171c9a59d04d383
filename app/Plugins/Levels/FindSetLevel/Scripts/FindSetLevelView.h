#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::FindSetLevelSpace {

// What the FindSetLevel screen draws.
class FindSetLevelView : public Sprout::View {};

} // namespace Sprout::Levels::FindSetLevelSpace
