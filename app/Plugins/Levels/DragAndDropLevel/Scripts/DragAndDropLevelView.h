#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

// What the DragAndDropLevel screen draws.
class DragAndDropLevelView : public Sprout::View {};

} // namespace Sprout::Levels::DragAndDropLevelSpace
