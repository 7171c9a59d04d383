#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

// What the ImageMatchingLevel screen draws.
class ImageMatchingLevelView : public Sprout::View {};

} // namespace Sprout::Levels::ImageMatchingLevelSpace
