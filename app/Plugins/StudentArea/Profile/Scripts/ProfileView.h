#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {

class EventChannels;
class ProfileOverviewSubview;

// What the child's profile draws under its navigation bar.
class ProfileView : public Sprout::View {
public:
    // Set by the template:
    ProfileOverviewSubview* _profileOverviewSubview = nullptr;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout
