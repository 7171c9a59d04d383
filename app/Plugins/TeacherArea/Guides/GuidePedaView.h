#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::TeacherArea::Skills {

class GuidePedaOverviewSubview;

// What the guides screen draws under its navigation bar: the guides' column.
class GuidePedaView : public Sprout::View {
public:
    // Set by the template:
    GuidePedaOverviewSubview* _guidePedaOverviewSubview = nullptr;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::TeacherArea::Skills
