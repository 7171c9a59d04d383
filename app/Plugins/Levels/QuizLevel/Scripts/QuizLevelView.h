#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::QuizLevelSpace {

// What the QuizLevel screen draws.
class QuizLevelView : public Sprout::View {};

} // namespace Sprout::Levels::QuizLevelSpace
