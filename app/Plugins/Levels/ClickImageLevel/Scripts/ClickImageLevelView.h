#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::ClickImageLevelSpace {

// What the ClickImageLevel screen draws.
class ClickImageLevelView : public Sprout::View {};

} // namespace Sprout::Levels::ClickImageLevelSpace
