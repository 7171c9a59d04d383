#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {

class ClassOverviewSubview;
class EventChannels;

// What the dashboard draws: the class overview under the navigation bar.
class DashboardView : public Sprout::View {
public:
    // Set by the template:
    ClassOverviewSubview* _classOverviewSubview = nullptr;

    // The gap between two module chips.
    static constexpr float MODULE_SPACING = 15;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout
