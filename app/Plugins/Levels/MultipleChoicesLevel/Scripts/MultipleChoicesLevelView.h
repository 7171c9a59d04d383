#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

// What the MultipleChoicesLevel screen draws.
class MultipleChoicesLevelView : public Sprout::View {};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
