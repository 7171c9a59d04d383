#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationAssetData.h"
#include "app/Plugins/Levels/LevelData.h"

namespace Sprout::Levels::IdentificationLevelSpace {

// Games of picture or video cards, played in order: the child gives each card an answer, then
// sees every card corrected.
class IdentificationLevelData : public Sprout::LevelData {
public:
    // Every game has this many cards: the screen shows them side by side.
    static constexpr std::size_t CardsPerGame = 4;

    std::vector<IdentificationAssetData> Games;

    std::shared_ptr<Sprout::Level> GetLevel() override;
    // A text key of a card (game and card from 0): the prefix, "_game" + the game's number when
    // the level has several, "_card" + the card's number, then that suffix ("_choice1", "_title").
    std::string CardKey(std::size_t game, std::size_t card, const std::string& suffix) const;
};

} // namespace Sprout::Levels::IdentificationLevelSpace
