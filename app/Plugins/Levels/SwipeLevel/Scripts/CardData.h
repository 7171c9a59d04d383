#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/Sprite.h"

namespace Sprout::Levels::SwipeLevelSpace {

// One card of a swipe game: an authored card, a card the child added, or a kept card read back
// from the module document.
class CardData {
public:
    // The Info of a card the child added in the review.
    static constexpr const char* CustomInfo = "Custom";
    // The least number of a card the child added.
    static constexpr int CustomNumbersFrom = 100;

    std::string Name;
    // An authored card's position from 0; a custom card's is above every authored one, 100 and up.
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

    // A card the child added: made in the review, or read back with its name.
    bool IsCustom() const { return Info == CustomInfo || CanBeDeleted; }
};

// Cards in the order they are played, kept or reviewed.
using Cards = std::vector<std::shared_ptr<CardData>>;

} // namespace Sprout::Levels::SwipeLevelSpace
