#pragma once

#include "app/Scripts/View.h"

namespace Sprout {

// What the Profile screen draws.
class ProfileView : public Sprout::View {};

} // namespace Sprout
