#pragma once

#include "app/Scripts/View.h"

namespace Sprout::StudentArea {

// What the Tools screen draws.
class ToolsView : public Sprout::View {};

} // namespace Sprout::StudentArea
