#pragma once

#include "app/Scripts/View.h"

namespace Sprout {

// What the Sign screen draws.
class SignView : public Sprout::View {};

} // namespace Sprout
