#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::IdentificationLevelSpace {

// What the IdentificationLevel screen draws.
class IdentificationLevelView : public Sprout::View {};

} // namespace Sprout::Levels::IdentificationLevelSpace
