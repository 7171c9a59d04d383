#pragma once

#include "app/Scripts/View.h"

namespace Sprout::TeacherArea::Skills {

// What the GuidePeda screen draws.
class GuidePedaView : public Sprout::View {};

} // namespace Sprout::TeacherArea::Skills
