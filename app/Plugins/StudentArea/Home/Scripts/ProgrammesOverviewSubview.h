#pragma once

#include "app/Scripts/Subview.h"

namespace Sprout {

// A list of the programmes themselves; the home keeps it hidden and never fills it.
class ProgrammesOverviewSubview : public Sprout::Subview {};

} // namespace Sprout
