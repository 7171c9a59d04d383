#pragma once

#include "app/Scripts/View.h"

namespace Sprout::TeacherArea::Responses {

// What the Responses screen draws.
class ResponsesView : public Sprout::View {};

} // namespace Sprout::TeacherArea::Responses
