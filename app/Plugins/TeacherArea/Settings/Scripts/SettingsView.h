#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::TeacherArea::Settings {

class SettingsOverviewSubview;

// What the settings screen draws under its navigation bar: the list of settings.
class SettingsView : public Sprout::View {
public:
    // Set by the template:
    SettingsOverviewSubview* _settingsOverviewSubview = nullptr;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::TeacherArea::Settings
