#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {

class ClassOverviewSubview;
class EventChannels;
class StudentOverviewSubview;

namespace ModuleOverview {
class ModuleOverviewSubview;
}

// What the dashboard draws under the navigation bar: the class overview, a student's overview or
// a module's overview, one in place of the others.
class DashboardView : public Sprout::View {
public:
    // Set by the template:
    ClassOverviewSubview* _classOverviewSubview = nullptr;
    StudentOverviewSubview* _studentOverviewSubview = nullptr;
    ModuleOverview::ModuleOverviewSubview* _moduleOverviewSubview = nullptr;

    // The gap between two module chips.
    static constexpr float MODULE_SPACING = 15;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout
