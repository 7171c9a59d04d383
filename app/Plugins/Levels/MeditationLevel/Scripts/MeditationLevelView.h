#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::MeditationLevelSpace {

// What the MeditationLevel screen draws.
class MeditationLevelView : public Sprout::View {};

} // namespace Sprout::Levels::MeditationLevelSpace
