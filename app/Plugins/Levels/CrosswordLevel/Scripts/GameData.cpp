/*
 * Picks the first entry whose language number matches the player's, looked up at each call. The
 * fallback needs a non-empty list, as front() on an empty vector is undefined.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameData.h"

#include "app/Plugins/Localization/Scripts/Localization.h"

namespace Sprout::Levels::CrosswordLevelSpace {

const GameLocalized& GameData::GetLocalizedGame() const
{
    const int language = Sprout::Localization::PlayerLanguage();
    for (const GameLocalized& game : _localizedGames) {
        if (game.GameLocalization() == language)
            return game;
    }
    return _localizedGames.front();
}

} // namespace Sprout::Levels::CrosswordLevelSpace
