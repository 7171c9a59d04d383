#pragma once

#include "app/Scripts/State.h"

namespace Sprout {

// The screen of a level; every level type's screen derives from it.
class LevelState : public State {};

} // namespace Sprout
