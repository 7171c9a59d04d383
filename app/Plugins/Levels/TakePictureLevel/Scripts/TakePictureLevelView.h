#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::TakePictureLevelSpace {

// What the TakePictureLevel screen draws.
class TakePictureLevelView : public Sprout::View {};

} // namespace Sprout::Levels::TakePictureLevelSpace
