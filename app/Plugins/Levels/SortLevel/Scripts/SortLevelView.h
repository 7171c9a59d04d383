#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::SortLevelSpace {

class CorrectionSubview;
class GameSubview;

// What the sort screen draws: the navigation bar, the game and its correction.
class SortLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;
    CorrectionSubview* _correctionSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::SortLevelSpace
