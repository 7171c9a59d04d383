#pragma once

#include "app/Scripts/View.h"

namespace Sprout {

// What the Dashboard screen draws.
class DashboardView : public Sprout::View {};

} // namespace Sprout
