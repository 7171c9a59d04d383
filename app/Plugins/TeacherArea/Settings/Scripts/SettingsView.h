#pragma once

#include "app/Scripts/View.h"

namespace Sprout::TeacherArea::Settings {

// What the Settings screen draws.
class SettingsView : public Sprout::View {};

} // namespace Sprout::TeacherArea::Settings
