#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::YNLevelSpace {

class GameSubview;

// What the yes/no screen draws: the navigation bar and the game.
class YNLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::YNLevelSpace
