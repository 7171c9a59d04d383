#pragma once

#include "app/Scripts/View.h"

namespace Sprout {

// What the Home screen draws.
class HomeView : public Sprout::View {};

} // namespace Sprout
