#pragma once

#include <memory>

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Engine {
class Sprite;
}

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::MazeLevelSpace {

class GameSubview;

// What the maze screen draws: the maze style's background, the board and the navigation bar.
class MazeLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
    // The background picture, shown as it is drawn; none leaves the screen's colour.
    void SetBackground(std::shared_ptr<Engine::Sprite> picture);

protected:
    void Start() override;
};

} // namespace Sprout::Levels::MazeLevelSpace
