#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::TrainLevelSpace {

// What the TrainLevel screen draws.
class TrainLevelView : public Sprout::View {};

} // namespace Sprout::Levels::TrainLevelSpace
