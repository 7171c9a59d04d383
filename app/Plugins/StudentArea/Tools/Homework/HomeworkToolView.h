#pragma once

#include "app/Scripts/View.h"

namespace Sprout::StudentArea {

// What the HomeworkTool screen draws.
class HomeworkToolView : public Sprout::View {};

} // namespace Sprout::StudentArea
