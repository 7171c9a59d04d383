#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {

class EventChannels;
class ModulesOverviewSubview;
class ProgrammesOverviewSubview;
class ThemesOverviewSubview;

// What the student's home draws: the themes of their programmes, or the modules of one theme.
class HomeView : public Sprout::View {
public:
    // Set by the template:
    ProgrammesOverviewSubview* _programmesOverviewSubview = nullptr;
    ThemesOverviewSubview* _themesOverviewSubview = nullptr;
    ModulesOverviewSubview* _modulesOverviewSubview = nullptr;

    // The screen's template: both lists under the navigation bar, above the tab bar.
    static Engine::Template Template(Sprout::EventChannels* channels);
    // The templates of a section, a theme tile and a module entry.
    static Engine::Template SessionTemplate();
    static Engine::Template ThemeWrapperBisTemplate();
    static Engine::Template ModuleWrapperTemplate();

    void AddSubviews() override;
};

} // namespace Sprout
