#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::ChallengeLevelSpace {

// What the ChallengeLevel screen draws.
class ChallengeLevelView : public Sprout::View {};

} // namespace Sprout::Levels::ChallengeLevelSpace
