#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::MultipleChoicesLevelSpace {

class GameSubview;

// What the multiple-choice screen draws: the navigation bar, which holds the question, and the game.
class MultipleChoicesLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
