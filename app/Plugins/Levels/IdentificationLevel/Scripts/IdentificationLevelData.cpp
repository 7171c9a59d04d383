/*
 * Makes the playable level that shares this data, and builds its cards' text keys.
 */
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"

#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevel.h"

namespace Sprout::Levels::IdentificationLevelSpace {

std::shared_ptr<Sprout::Level> IdentificationLevelData::GetLevel()
{
    auto level = std::make_shared<IdentificationLevel>();
    // Needs this data to be owned by a shared_ptr already.
    level->Data = std::static_pointer_cast<IdentificationLevelData>(shared_from_this());
    return level;
}

std::string IdentificationLevelData::CardKey(std::size_t game, std::size_t card, const std::string& suffix) const
{
    // With one game, game 0 and card 2 give "_card3" after the prefix; with two, game 1 and card 2
    // give "_game2_card3".
    const std::string gamePart = Games.size() == 1 ? std::string() : "_game" + std::to_string(game + 1);
    return Prefix() + gamePart + "_card" + std::to_string(card + 1) + suffix;
}

} // namespace Sprout::Levels::IdentificationLevelSpace
