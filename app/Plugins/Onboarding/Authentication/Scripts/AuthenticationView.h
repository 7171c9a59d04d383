#pragma once

#include "app/Scripts/View.h"

namespace Sprout {

// What the Authentication screen draws.
class AuthenticationView : public Sprout::View {};

} // namespace Sprout
