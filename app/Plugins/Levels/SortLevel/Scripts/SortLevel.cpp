/*
 * Prepares a sort level's texts and opens its screen. Load refuses missing data or an empty list
 * of games, then writes the run-time titles, texts and orders into the shared data itself, and
 * only then hands that data to the state, which works from the same object.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevel.h"

#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelData.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::SortLevelSpace {

void SortLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data || Data->Games().empty(), "The sort level has no game to show"))
        return;
    PrepareTexts();
    ShowState<SortLevelState>(stateEventChannel, animation, [this](SortLevelState& state) { state.Setup(Data); });
}

void SortLevel::PrepareTexts()
{
    const std::string& prefix = Data->Prefix();
    Data->GainPointsText = Sprout::Localization::GetString(prefix + "_gain_points");
    const bool severalGames = Data->Games().size() >= 2;
    for (std::size_t g = 0; g < Data->Games().size(); ++g) {
        GameData& game = Data->Games()[g];
        // Games are numbered in the keys only when there are at least two. With the prefix "sort",
        // the second card of the first game reads "sort_game1_element2"; in a level of one game it
        // reads "sort_element2".
        const std::string suffix = severalGames ? Engine::Text::Format("_game{0}", {Engine::Text::Arg(static_cast<int>(g + 1))}) : std::string();
        game.NavigationTitleKey = prefix + suffix + "_title";
        // Without the game's suffix: the games of a level share one correction title.
        game.CorrectionNavigationTitleKey = prefix + "_correction_title";
        // Emptied first because the same data may be loaded again, which would otherwise append
        // the orders a second time.
        game.Order.clear();
        for (std::size_t c = 0; c < game.Cards().size(); ++c) {
            CardData& card = game.Cards()[c];
            card.Text = Sprout::Localization::GetString(
                Engine::Text::Format("{0}{1}_element{2}", {prefix, suffix, Engine::Text::Arg(static_cast<int>(c + 1))}));
            game.Order.push_back(card.Order());
        }
    }
}

} // namespace Sprout::Levels::SortLevelSpace
