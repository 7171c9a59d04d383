#pragma once

#include <memory>
#include <string>

#include "engine/Assets/Sprite.h"

namespace Sprout::Levels::SwipeLevelSpace {

// One card of a swipe game: an authored card, a card the child added, or a kept card read back
// from the module document.
class CardData {
public:
    std::string Name;
    // An authored card's position from 0; a custom card's is 100 and up.
    int Number = 0;
    std::string InfoTitle;
    std::string Info;
    std::string ReviewInfo;
    int Points = 1;
    // A kept card the child typed in may be removed again.
    bool CanBeDeleted = false;
    bool IsSelected = false;
    std::shared_ptr<Engine::Sprite> Sprite;
    bool IsTrue = false;
};

} // namespace Sprout::Levels::SwipeLevelSpace
