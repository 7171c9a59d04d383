/*
 * Turns the content fields of a level into its data, the navigation title first and then the games
 * with their sets, and refuses a level without games or a game short of sets.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelDataReader.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::FindSetLevelSpace {

namespace {
// Must agree with GameController::PairsPerGame, also 3, since a game ends only after that many
// pairs.
constexpr std::size_t PlayedSets = 3;
}

std::shared_ptr<Sprout::LevelData> FindSetLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<FindSetLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    for (Sprout::ContentFields& game : fields.List("_games", true)) {
        // This reference holds only until the next emplace_back on the games, which may move them;
        // the reference to a set below is bound by the same rule.
        GameData& added = data->_games.emplace_back();
        for (Sprout::ContentFields& set : game.List("_sets", true)) {
            SetData& read = added._sets.emplace_back();
            read._pair1Sprite = set.OptionalAssetReference("_pair1Sprite");
            read._hasPair1Srite = set.OptionalBool("_hasPair1Srite", false);
            read._pair2Sprite = set.OptionalAssetReference("_pair2Sprite");
            read._hasPair2Srite = set.OptionalBool("_hasPair2Srite", false);
        }
        // Three pairs end a game: with fewer sets it could never end.
        if (added._sets.size() < PlayedSets)
            game.Refuse("_sets", "a game needs at least three sets");
    }
    if (data->_games.empty())
        fields.Refuse("_games", "a level needs at least one game");
    return data;
}

} // namespace Sprout::Levels::FindSetLevelSpace
