#pragma once

#include <vector>

#include "app/Plugins/Levels/IdentificationLevel/Scripts/CardAssetData.h"

namespace Sprout::Levels::IdentificationLevelSpace {

// One game of an identification level: a row of cards to answer, then their correction.
class IdentificationAssetData {
public:
    // The navigation bar shows the game's own title.
    bool GameHasTitle = false;
    // A card's explanation opens as soon as the card is answered.
    bool ShowImmediatelyExplanation = false;
    // A card's popup starts with the card's title.
    bool CardsHaveTitle = false;
    // A card's correction shows its explanation.
    bool CardsHaveExplanation = false;
    std::vector<CardAssetData> Cards;
};

} // namespace Sprout::Levels::IdentificationLevelSpace
