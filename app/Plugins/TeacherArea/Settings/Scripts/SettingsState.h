#pragma once

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsView.h"
#include "app/Scripts/State.h"

namespace Sprout::TeacherArea::Settings {

class SettingsState : public Sprout::State {
public:
    // Set by the template:
    SettingsView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    // Shows the teacher's tab bar.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestTeacher();
    }
};

} // namespace Sprout::TeacherArea::Settings
