#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::VideoLevelSpace {

// What the VideoLevel screen draws.
class VideoLevelView : public Sprout::View {};

} // namespace Sprout::Levels::VideoLevelSpace
