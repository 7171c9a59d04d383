/*
 * Translates between a card's place in the grid and the string that names it in the module
 * document, numbering the child's own challenges before the authored cards in both directions.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelData.h"

#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevel.h"

namespace Sprout::Levels::ChallengeLevelSpace {

namespace {

std::string AuthoredIdentity(const ChallengeLevelData::CardInfo& card)
{
    return "card:" + (card.ChallangeLabel().empty() ? card.SpriteReference().Key() : card.ChallangeLabel());
}

} // namespace

std::string ChallengeLevelData::CardIdentity(int position) const
{
    const int own = static_cast<int>(CustomChallangeList.size());
    if (position < 0 || position >= own + static_cast<int>(_cards.size()))
        return {};
    if (position < own)
        return "own:" + std::to_string(position);
    // With 2 own challenges, position 3 is authored card 1; a third own challenge moves that card
    // to position 4 but leaves this name as it was.
    return AuthoredIdentity(_cards[static_cast<std::size_t>(position - own)]);
}

int ChallengeLevelData::PositionOf(const std::string& identity) const
{
    const int own = static_cast<int>(CustomChallangeList.size());
    for (int position = 0; position < own + static_cast<int>(_cards.size()); ++position) {
        // An empty identity matches no card, because every position in this range gets a name with
        // a prefix.
        if (CardIdentity(position) == identity)
            return position;
    }
    return -1;
}

std::shared_ptr<Sprout::Level> ChallengeLevelData::GetLevel()
{
    auto level = std::make_shared<ChallengeLevel>();
    level->Data = std::static_pointer_cast<ChallengeLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::ChallengeLevelSpace
