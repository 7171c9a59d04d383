#pragma once

#include <string>
#include <vector>

#include "app/Plugins/Levels/SortLevel/Scripts/CardData.h"

namespace Sprout::Levels::SortLevelSpace {

// One sort game: its cards in their right order (the first card on the top row).
struct GameData {
    // Ladder mode: the row labels show the cards' pictures, and the cards their texts only.
    bool _isUsingLadder = false;
    std::vector<CardData> _cards;

    // Run time, at every load.
    std::vector<int> Order;
    std::string NavigationTitleKey;
    std::string CorrectionNavigationTitleKey;

    bool IsUsingLadder() const { return _isUsingLadder; }
    std::vector<CardData>& Cards() { return _cards; }
    const std::vector<CardData>& Cards() const { return _cards; }
};

} // namespace Sprout::Levels::SortLevelSpace
