#pragma once

#include "app/Scripts/View.h"

namespace Sprout::TeacherArea::Library {

// What the Library screen draws.
class LibraryView : public Sprout::View {};

} // namespace Sprout::TeacherArea::Library
