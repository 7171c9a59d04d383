#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::CarouselLevelSpace {

// What the CarouselLevel screen draws.
class CarouselLevelView : public Sprout::View {};

} // namespace Sprout::Levels::CarouselLevelSpace
