#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

// What the ReconstitutionLevel screen draws.
class ReconstitutionLevelView : public Sprout::View {};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
