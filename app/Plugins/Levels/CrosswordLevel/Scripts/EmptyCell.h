#pragma once

#include "engine/Core/Component.h"

namespace Sprout::Levels::CrosswordLevelSpace {

// A blank square of the grid.
class EmptyCell : public Engine::Component {};

} // namespace Sprout::Levels::CrosswordLevelSpace
