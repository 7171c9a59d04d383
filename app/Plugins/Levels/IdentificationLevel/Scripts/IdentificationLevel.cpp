/*
 * Refuses bad data, fills the cards' texts, requests every picture and video, and opens the screen
 * when both kinds are complete. Pictures and videos are counted apart, and whichever count fills
 * last calls ShowScreen. Each load takes a number that its callbacks carry, so that arrivals of an
 * earlier load leave the current counts alone. When the screen reports its points, the answers are
 * saved before the next level is set.
 */
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevel.h"

#include <algorithm>

#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "cloud/Database/Value.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"

namespace Sprout::Levels::IdentificationLevelSpace {

namespace {

std::string Text(const std::string& key) { return Sprout::Localization::GetString(key); }

// A card's chosen choices, by index, joined by ",".
std::string AnswerOf(const CardAssetData& card)
{
    std::string answer;
    for (std::size_t k = 0; k < card.Choices.size(); ++k) {
        if (!card.Choices[k].IsSelected)
            continue;
        // Testing the text and not k keeps a comma from leading when choice 0 is not chosen:
        // choices 1 and 3 give "1,3", and no choice gives an empty text.
        if (!answer.empty())
            answer += ",";
        answer += std::to_string(k);
    }
    return answer;
}

} // namespace

std::string IdentificationLevel::AnswersField() const { return "level" + Data->NumberFormatted(); }

void IdentificationLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    // Tested first and alone, because the messages of the next checks are built from Data even
    // when nothing is refused.
    if (Engine::Guard::Refuses(!Data, "The identification level has no data"))
        return;
    // Refused before anything waits: a level that could never show its screen would leave the
    // loading popup up for good.
    if (Engine::Guard::Refuses(Data->Games.empty(), "The identification level " + Data->Prefix() + " has no card"))
        return;
    for (std::size_t g = 0; g < Data->Games.size(); ++g) {
        const std::size_t cards = Data->Games[g].Cards.size();
        if (Engine::Guard::Refuses(cards != IdentificationLevelData::CardsPerGame,
                                   "The identification level " + Data->Prefix() + " has " + std::to_string(cards) +
                                       " cards in its game " + std::to_string(g + 1) + ", not the " +
                                       std::to_string(IdentificationLevelData::CardsPerGame) + " its screen shows"))
            return;
    }
    // Nothing of the level is changed before this point, so a refused load leaves the number and
    // counts of an earlier one as they were.
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    const int load = ++_loads;
    // Computed from the constant and not from the lists, which holds only because each game was
    // just checked: two games give 8. With a card fewer, the counts would stop at 7 and the screen
    // would never open.
    _cardsToLoad = static_cast<int>(Data->Games.size() * IdentificationLevelData::CardsPerGame);
    _spritesLoaded = 0;
    _videosLoaded = 0;
    _areSpritesLoaded = false;
    _areVideosLoaded = false;
    // Only videos are waited for with the loading popup: a picture's wait has the assets' own
    // spinner, which never takes the place of a popup the level before has left on show.
    _waitsForVideos = std::any_of(Data->Games.begin(), Data->Games.end(), [](const IdentificationAssetData& game) {
        return std::any_of(game.Cards.begin(), game.Cards.end(), [](const CardAssetData& card) { return card.HasVideo; });
    });
    if (_waitsForVideos)
        A::Popup()->WithLoading().Request();
    // Done before the first request, since the last arrival opens the screen on these same cards.
    SetupTexts();

    // The callbacks hold the level weakly, so a pending request does not keep it alive.
    std::weak_ptr<Level> self = weak_from_this();
    auto level = [self] { return std::static_pointer_cast<IdentificationLevel>(self.lock()); };
    for (IdentificationAssetData& game : Data->Games) {
        for (CardAssetData& card : game.Cards) {
            // The captured card is an element of Data's vectors. It is touched only once owner is
            // locked, as the level keeps Data; Data must not be replaced, nor its lists resized,
            // while requests are pending.
            Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(card.SpriteReference, [level, load, &card](std::shared_ptr<Engine::Sprite> sprite) {
                auto owner = level();
                if (Engine::Guard::Refuses(!owner, "A card's picture arrived after its level was gone"))
                    return;
                card.Sprite = std::move(sprite);
                owner->OnSpriteLoaded(load);
            });
            // A card without a video counts as loaded at once, so that both counts run to the same
            // total: of 8 cards with 3 videos, 5 are counted in this loop and 3 by callbacks.
            if (!card.HasVideo) {
                OnVideoLoaded(load);
                continue;
            }
            Sprout::RemoteAssetsController::GetVideo(card.VideoPath, [level, load, &card](const std::string& path) {
                auto owner = level();
                if (Engine::Guard::Refuses(!owner, "A card's video arrived after its level was gone"))
                    return;
                // An empty path is stored and counted too, so it does not hold the screen back; it
                // is just not logged.
                card.VideoUrl = path;
                if (!path.empty())
                    Engine::Log::Info("Video url : " + path);
                owner->OnVideoLoaded(load);
            });
        }
    }
}

void IdentificationLevel::SetupTexts()
{
    for (std::size_t g = 0; g < Data->Games.size(); ++g) {
        IdentificationAssetData& game = Data->Games[g];
        for (std::size_t c = 0; c < game.Cards.size(); ++c) {
            CardAssetData& card = game.Cards[c];
            // Indexes start at 0 and key numbers at 1: in a level of several games, game 0, card
            // 1, choice 0 reads the prefix followed by "_game1_card2_choice1".
            for (std::size_t k = 0; k < card.Choices.size(); ++k)
                card.Choices[k].Text = Text(Data->CardKey(g, c, "_choice" + std::to_string(k + 1)));
            if (game.CardsHaveExplanation) {
                card.CorrectExplanation = Text(Data->CardKey(g, c, "_explanation"));
                card.IncorrectExplanation = Text(Data->CardKey(g, c, "_incorrect_explanation"));
            }
            card.HasTitle = game.CardsHaveTitle;
            card.Title = Text(Data->CardKey(g, c, "_title"));
        }
    }
}

void IdentificationLevel::OnSpriteLoaded(int load)
{
    if (load != _loads)
        return;
    // The arrival is counted before the test, so with 8 cards the eighth picture is the one that
    // passes. The flag lets a load pass here once.
    if (++_spritesLoaded < _cardsToLoad || _areSpritesLoaded)
        return;
    // Set before looking at the videos: if they are still coming, OnVideoLoaded finds this flag
    // and opens the screen in its turn.
    _areSpritesLoaded = true;
    if (_areVideosLoaded)
        ShowScreen();
}

void IdentificationLevel::OnVideoLoaded(int load)
{
    if (load != _loads)
        return;
    // In a level without videos, this passes at the last card of Load's loop, and the screen then
    // depends on the pictures alone.
    if (++_videosLoaded < _cardsToLoad || _areVideosLoaded)
        return;
    _areVideosLoaded = true;
    if (_areSpritesLoaded)
        ShowScreen();
}

void IdentificationLevel::ShowScreen()
{
    // Dismissed only if this level asked for it; otherwise a popup left by the level before would
    // be closed.
    if (_waitsForVideos)
        A::Popup()->Dismiss();
    const std::string prefix = Data->Prefix();
    ShowState<IdentificationLevelState>(
        *_stateEventChannel, _animation,
        [this, prefix](IdentificationLevelState& state) {
            Sprout::LevelState* screen = &state;
            // The title handlers are set before Setup, so a title raised while the first game is
            // prepared finds them. They copy the prefix and do not need the level.
            state.OnTitleRequested = [screen, prefix] { screen->SetNavigationTitleKey(prefix + "_title"); };
            state.OnExplanationTitleRequested = [screen, prefix] { screen->SetNavigationTitleKey(prefix + "_explanation_title"); };
            state.OnGameTitleRequested = [screen, prefix](const std::string& id) { screen->SetNavigationTitleKey(prefix + "_" + id + "_title"); };
            state.Setup(Data);
        },
        [this, channel = _stateEventChannel](int points) {
            SaveToDatabase();
            SetNextLevel(*channel, points);
        });
}

// Stores one text per game, in order, with cards parted by ";" and a card's choices by ",": cards
// answered 0, 2, 1 and 3, then 1 give "0;2;1,3;1".
void IdentificationLevel::SaveToDatabase() const
{
    Cloud::Array answers;
    for (const IdentificationAssetData& game : Data->Games) {
        std::string cards;
        // The separator depends on the card's index, so a card without an answer keeps its place:
        // "0;;1;2".
        for (std::size_t c = 0; c < game.Cards.size(); ++c)
            cards += (c == 0 ? "" : ";") + AnswerOf(game.Cards[c]);
        answers.emplace_back(cards);
    }
    SaveToModuleDocument(AnswersField(), Cloud::Value(std::move(answers)));
}

} // namespace Sprout::Levels::IdentificationLevelSpace
