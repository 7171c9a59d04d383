#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Avatar {

// What the AvatarDesigner screen draws.
class AvatarDesignerView : public Sprout::View {};

} // namespace Sprout::Avatar
