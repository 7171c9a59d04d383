#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::ActivityLevelSpace {

class CorrectionSubview;
class GameSubview;

// What the activity screen draws: the navigation bar, the activities and the correction list.
class ActivityLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;
    CorrectionSubview* _correctionSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::ActivityLevelSpace
