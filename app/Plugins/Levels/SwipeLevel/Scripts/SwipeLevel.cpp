/*
 * Runs a swipe level from its data to the step to the next level. Load checks the data, SetData
 * builds the cards and asks for their pictures, and the last answer calls SetState, which shows
 * the game or, when cards are already kept, the review. CardsSelected links the parts: the game's
 * result, the cloud data and the review all go through it. An authored card's Number is its
 * position from 0 and identifies it across shuffles, saves and loads; added cards are told apart
 * by numbers from the authored count up.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevel.h"

#include <algorithm>

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelData.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "cloud/Database/Value.h"
#include "engine/Core/Random.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::SwipeLevelSpace {

namespace {

std::string Text(const std::string& key) { return Sprout::Localization::GetString(key); }

} // namespace

std::shared_ptr<Sprout::LevelData> SwipeLevel::GetLevelData() const { return Data; }

// Saving, removing and reading all go through this key: a formatted number of "03" would give
// "level03_cards".
std::string SwipeLevel::CardsField() const { return "level" + Data->NumberFormatted() + "_cards"; }

void SwipeLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The swipe level has no data"))
        return;
    // An empty deck would ask for no picture, so no answer would ever lead to SetState.
    if (Engine::Guard::Refuses(Data->_cards.empty(), "The swipe level " + Data->Prefix() + " has no card to show"))
        return;
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    SetData();
}

void SwipeLevel::SetData()
{
    // Each load gets its own number. Answers to an earlier load find a different one and are
    // dropped, so they cannot count towards this load.
    const int load = ++_loadNumber;
    _cardsToLoad = static_cast<int>(Data->_cards.size());
    _spritesLoaded = 0;
    Data->CardsDefault.clear();
    // A copy, so the shuffle leaves the order in Data alone.
    std::vector<Engine::AssetReference> pool = Data->_spritesReferences;
    if (Data->_useRandomSprites)
        std::shuffle(pool.begin(), pool.end(), Engine::Random::Generator());

    const std::string& prefix = Data->Prefix();
    std::vector<Engine::AssetReference> pictures;
    for (std::size_t i = 0; i < Data->_cards.size(); ++i) {
        const SwipeLevelData::CardInfo& info = Data->_cards[i];
        // Text keys count from 1 and Number from 0: the first card reads its name from prefix +
        // "_card1" and has number 0.
        const std::string key = prefix + "_card" + std::to_string(i + 1);
        auto card = std::make_shared<CardData>();
        card->Name = Text(key);
        card->Number = static_cast<int>(i);
        // Only the texts a button can open are read; a card without a review text of its own
        // explains itself in the review with its info.
        if (Data->_hasInfo)
            card->Info = Text(key + "_info");
        if (Data->_hasReviewInfo) {
            card->ReviewInfo = Sprout::Localization::GetString(key + "_review_info", {});
            if (card->ReviewInfo.empty())
                card->ReviewInfo = Data->_hasInfo ? card->Info : Text(key + "_info");
        }
        card->IsTrue = info._isTrue;
        // CardsDefault and pictures grow together, so index i means the same card in both. From a
        // pool of three, index 4 takes pool[4 % 3], the second picture.
        Data->CardsDefault.push_back(card);
        // A pool smaller than the deck lends its pictures again.
        if (Data->_useRandomSprites)
            pictures.push_back(pool.empty() ? Engine::AssetReference() : pool[i % pool.size()]);
        else
            pictures.push_back(info._spriteReference);
    }

    // Asked once every card is built: a picture may answer at once, inside GetAsset.
    std::weak_ptr<Level> self = weak_from_this();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        std::weak_ptr<CardData> card = Data->CardsDefault[i];
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(pictures[i], [self, card, load](std::shared_ptr<Engine::Sprite> sprite) {
            auto level = std::static_pointer_cast<SwipeLevel>(self.lock());
            if (!level || level->_loadNumber != load)
                return;
            if (auto kept = card.lock())
                kept->Sprite = std::move(sprite);
            // Answers are counted, not pictures, so a null sprite does not hold the level back.
            if (++level->_spritesLoaded == level->_cardsToLoad)
                level->SetState();
        });
    }
}

void SwipeLevel::SetState()
{
    if (Engine::Guard::Refuses(!_stateEventChannel, "The swipe level was shown before it was loaded"))
        return;
    std::weak_ptr<Level> self = weak_from_this();
    ShowState<SwipeLevelState>(
        *_stateEventChannel, _animation,
        [this, self](SwipeLevelState& state) {
            _swipeLevelState = &state;
            state.ResetState();
            // A new play order at every showing; each card keeps its authored number.
            std::shuffle(Data->CardsDefault.begin(), Data->CardsDefault.end(), Engine::Random::Generator());
            // Kept cards read back or kept from an earlier visit become the cards just built, so
            // that the review shows today's pictures and texts; added cards stay as they are.
            for (std::shared_ptr<CardData>& kept : CardsSelected) {
                // Matched by number, because the deck has just been shuffled. ShowReview later
                // compares pointers, which works because the kept entries are replaced here.
                auto same = std::find_if(Data->CardsDefault.begin(), Data->CardsDefault.end(),
                                         [&](const std::shared_ptr<CardData>& card) { return card->Number == kept->Number; });
                if (same != Data->CardsDefault.end())
                    kept = *same;
            }
            state.OnCardsSelected = [self](const Cards& cards) {
                if (auto level = std::static_pointer_cast<SwipeLevel>(self.lock()))
                    level->OnCardsSelected(cards);
            };
            // Kept cards skip the game and open the review straight away; Reset empties them and
            // so brings the game back.
            if (CardsSelected.empty())
                ShowGame(state);
            else
                ShowReview();
        },
        [this](int points) { ShowPoints(points); });
}

void SwipeLevel::ShowGame(SwipeLevelState& state)
{
    if (GameController* game = state.GetGameController())
        game->Setup(*Data);
    state.SetNavigationTitleKey(*Data);
}

void SwipeLevel::OnCardsSelected(const Cards& cards)
{
    // Stored first, as ShowReview and StoredCards both read CardsSelected.
    CardsSelected = cards;
    ShowReview();
    // A true-or-false level is not saved: its review is sorted by IsTrue, whatever was selected.
    if (!Data->_isTrueOrFalse)
        SaveToModuleDocument(CardsField(), StoredCards());
}

void SwipeLevel::ShowReview()
{
    SwipeLevelState* state = _swipeLevelState.Get();
    if (Engine::Guard::Refuses(!state, "The swipe level's screen is gone"))
        return;
    const std::string& prefix = Data->Prefix();
    state->SetNavigationTitleKey(prefix + "_review_title");
    const bool twoColumns = Data->_isTrueOrFalse || Data->_showTrueOrFalse;
    if (!twoColumns) {
        state->SetReview(CardsSelected, prefix, Data->_hasReviewInfo, static_cast<int>(Data->_cards.size()));
        return;
    }
    Cards trueCards;
    Cards falseCards;
    // With _isTrueOrFalse the columns follow each card's right answer. Otherwise they set the kept
    // cards against the rest: five cards with two kept give columns of two and three.
    if (Data->_isTrueOrFalse) {
        for (const std::shared_ptr<CardData>& card : Data->CardsDefault)
            (card->IsTrue ? trueCards : falseCards).push_back(card);
    } else {
        trueCards = CardsSelected;
        for (const std::shared_ptr<CardData>& card : Data->CardsDefault)
            if (std::find(CardsSelected.begin(), CardsSelected.end(), card) == CardsSelected.end())
                falseCards.push_back(card);
    }
    state->SetTrueOrFalseReview(trueCards, falseCards, Sprout::Localization::GetStringToUpper(prefix + "_true_title"),
                                Sprout::Localization::GetStringToUpper(prefix + "_false_title"), Data->_hasReviewInfo);
}

Cloud::Value SwipeLevel::StoredCards() const
{
    Cloud::Array stored;
    const int authored = static_cast<int>(Data->_cards.size());
    // Going through the positions writes the authored cards in authored order, whatever order they
    // were played in. With three authored cards and kept numbers 2, 0 and 1000, the result is 0,
    // 2, then 1000 with its name.
    for (int position = 0; position < authored; ++position) {
        const bool kept = std::any_of(CardsSelected.begin(), CardsSelected.end(),
                                      [position](const std::shared_ptr<CardData>& card) { return card->Number == position; });
        if (kept)
            stored.emplace_back(Cloud::Map{{"number", Cloud::Value(std::to_string(position))}});
    }
    // An added card's name was typed by the child and has no text key, so it is saved along with
    // the number.
    for (const std::shared_ptr<CardData>& card : CardsSelected)
        if (card->Number >= authored)
            stored.emplace_back(Cloud::Map{{"number", Cloud::Value(std::to_string(card->Number))}, {"name", Cloud::Value(card->Name)}});
    return Cloud::Value(std::move(stored));
}

void SwipeLevel::ShowPoints(int points)
{
    std::weak_ptr<Level> self = weak_from_this();
    A::Popup()
        ->WithDropsAnimation(false)
        .WithTitle(Engine::Text::Format(Text(Data->Prefix() + "_yes"), {Engine::Text::Arg(points)}))
        .WithContinueButton([self, channel = _stateEventChannel, points] {
            A::Popup()->Dismiss();
            // The level may be gone by the time the popup is continued; then the popup just
            // closes.
            if (auto level = std::static_pointer_cast<SwipeLevel>(self.lock()); level && channel)
                level->SetNextLevel(*channel, points);
        })
        .Request();
}

void SwipeLevel::Reset()
{
    CardsSelected.clear();
    // Without a module only the kept cards in memory are cleared.
    if (auto module = Module())
        Sprout::CloudSaver::RemoveFromModuleDocument(*module, CardsField());
}

void SwipeLevel::UpdateCloudData(const Sprout::DatabaseConverter& converter)
{
    // What is read replaces whatever was kept; SetState swaps the authored cards among them for
    // the built ones when the level is shown.
    if (Data)
        CardsSelected = converter.GetCards(CardsField());
}

} // namespace Sprout::Levels::SwipeLevelSpace
