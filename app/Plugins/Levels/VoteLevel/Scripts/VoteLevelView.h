#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::VoteLevelSpace {

// What the VoteLevel screen draws.
class VoteLevelView : public Sprout::View {};

} // namespace Sprout::Levels::VoteLevelSpace
