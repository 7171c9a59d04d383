/*
 * Turns the content fields of a sort level into a SortLevelData. The navigation title is read
 * first, then each game with its cards; once a list has been read its content is checked, and a
 * broken rule is reported through Refuse on the fields it belongs to.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelDataReader.h"

#include <algorithm>

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::SortLevelSpace {

namespace {

void ReadGame(Sprout::ContentFields& fields, GameData& game)
{
    game._isUsingLadder = fields.OptionalBool("_isUsingLadder", false);
    for (Sprout::ContentFields& card : fields.List("_cards", false)) {
        CardData& added = game._cards.emplace_back();
        added._sprite = card.OptionalPicture("_sprite");
        added._isLocalized = card.OptionalBool("_isLocalized", false);
        added._order = card.RequiredInt("_order");
    }
    if (game._cards.empty()) {
        fields.Refuse("_cards", "needs at least one card");
        return;
    }
    // The starting column takes each card once: orders other than 0 ... n - 1 would leave a row
    // empty or show a card twice.
    std::vector<int> orders;
    for (const CardData& card : game._cards)
        orders.push_back(card._order);
    // Once sorted, a valid set equals its own indexes: 2, 0, 1 becomes 0, 1, 2. With 0, 1, 1 the
    // mismatch shows at k = 2, with 1, 2, 3 at k = 0, so gaps, duplicates and negative values are
    // all caught by one comparison.
    std::sort(orders.begin(), orders.end());
    for (std::size_t k = 0; k < orders.size(); ++k) {
        if (orders[k] != static_cast<int>(k)) {
            fields.Refuse("_cards", "the cards' _order values must be 0 to " + std::to_string(orders.size() - 1) + ", each once");
            return;
        }
    }
}

} // namespace

std::shared_ptr<Sprout::LevelData> SortLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<SortLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    // ReadGame fills the element already stored in the list. Its reference is good only until the
    // next emplace_back, which may move the games.
    for (Sprout::ContentFields& game : fields.List("_games", false))
        ReadGame(game, data->_games.emplace_back());
    if (data->_games.empty())
        fields.Refuse("_games", "needs at least one game");
    return data;
}

} // namespace Sprout::Levels::SortLevelSpace
