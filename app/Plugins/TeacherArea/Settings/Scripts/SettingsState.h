#pragma once

#include <memory>

#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::TeacherArea::Settings {

class SettingsOverviewController;

// The teacher's settings, fourth tab of the teacher tab bar.
class SettingsState : public Sprout::State {
public:
    // Set by the template:
    SettingsView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    SettingsState();
    ~SettingsState() override;

    Sprout::View* View() const override { return _view; }
    // The title and the controller, once.
    void Initiliaze() override;
    // Shows the teacher's tab bar.
    void ViewWillAppear() override;

    SettingsOverviewController* Controller() const { return _settingsOverviewController.get(); }

private:
    std::unique_ptr<SettingsOverviewController> _settingsOverviewController;
};

} // namespace Sprout::TeacherArea::Settings
