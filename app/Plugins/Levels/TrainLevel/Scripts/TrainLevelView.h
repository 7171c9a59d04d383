#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::TrainLevelSpace {

class GameSubview;
class SelectionSubview;

// What the train screen draws: the navigation bar, the picking and the track game.
class TrainLevelView : public Sprout::View {
public:
    // Set by the template:
    SelectionSubview* _selectionSubview = nullptr;
    GameSubview* _gameSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::TrainLevelSpace
