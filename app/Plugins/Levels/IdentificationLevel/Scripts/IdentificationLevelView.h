#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::IdentificationLevelSpace {

class GameSubview;

// What the identification screen draws: the navigation bar and the game's cards.
class IdentificationLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::IdentificationLevelSpace
