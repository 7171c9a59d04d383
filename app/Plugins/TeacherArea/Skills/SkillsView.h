#pragma once

#include "app/Scripts/View.h"

namespace Sprout::TeacherArea::Skills {

// What the Skills screen draws.
class SkillsView : public Sprout::View {};

} // namespace Sprout::TeacherArea::Skills
