#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::EndLevelSpace {

class StatsSubview;
class TreeSubview;

// What the End screen draws: the tree page, then the statistics page.
class EndLevelView : public Sprout::View {
public:
    // Set by the template:
    TreeSubview* _treeSubview = nullptr;
    StatsSubview* _statsSubview = nullptr;

    // The screen's template: both pages under the navigation bar.
    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::EndLevelSpace
