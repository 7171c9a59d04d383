#pragma once

#include <memory>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/ModulesHome.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeView.h"
#include "app/Scripts/State.h"
#include "engine/Core/Subscription.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

class ModulesOverviewController;
class ProgrammesOverviewController;
class Theme;
class ThemesOverviewController;

// The student's home, first tab of the student tab bar: their programmes' themes with how much
// of each is done, and, once a theme is picked, its modules.
class HomeState : public Sprout::State, public ModulesHome {
public:
    // Set by the template:
    HomeView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // The student whose programmes the home shows, set by whoever shows the screen.
    std::shared_ptr<Sprout::Student> Student;

    HomeState();
    ~HomeState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // Shows the student's tab bar and rebuilds the themes, leaving the mode as it was.
    void ViewWillAppear() override;
    // A student without an avatar is sent on to make one, once the home has finished appearing:
    // a switch inside the appear call would leave the state machine half-way through this one.
    void ViewDidAppear() override;
    void ViewDidDisappear() override;
    void RefreshModulesView() override;

private:
    void ThemesOverview_OnThemeSelected(const std::shared_ptr<Theme>& theme);
    // Back from a theme's modules.
    void DisplayThemesOverview();
    // Shows the profile, with a popup whose one button opens the avatar designer.
    void CreateStudentAvatar();

    std::unique_ptr<ProgrammesOverviewController> _programmesOverviewController;
    std::unique_ptr<ThemesOverviewController> _themesOverviewController;
    std::unique_ptr<ModulesOverviewController> _modulesOverviewController;
    Engine::Subscription _themeSelected;
};

} // namespace Sprout
