#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::PreviewLevelSpace {

// What the PreviewLevel screen draws.
class PreviewLevelView : public Sprout::View {};

} // namespace Sprout::Levels::PreviewLevelSpace
