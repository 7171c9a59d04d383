#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::SortLevelSpace {

// One card of a sort game.
struct CardData {
    // May be empty.
    std::shared_ptr<Engine::Sprite> _sprite;
    bool _isLocalized = false;
    // Where the card starts: row k starts with the card whose right row is the k-th card's order.
    int _order = 0;

    // Run time, at every load: its label in the language of the moment.
    std::string Text;

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    int Order() const { return _order; }
};

} // namespace Sprout::Levels::SortLevelSpace
