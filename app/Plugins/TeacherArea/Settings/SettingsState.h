/*
 * Pairs a state with the view its template sets; View() returns null until that is done.
 */
#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/TeacherArea/Settings/SettingsView.h"

namespace Sprout::TeacherArea::Settings {

class SettingsState : public Sprout::State {
public:
    // Set by the template:
    SettingsView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::TeacherArea::Settings
