/*
 * Takes the child through the games of one level, with _data and _gameIndex as the state behind
 * every step. Setup stores the data and lays out the first game; each release of a card reaches
 * OnCardMoved, which decides whether the validate button can be pressed. Validating opens a popup
 * whose button raises OnValidated with the current game. OnCorrectionContinued, called from
 * outside, then either lays out the next game or shows the points and raises OnCompleted.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/Number.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::SortLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The sort game has no subview"))
        return;
    _subscriptions.push_back(View->OnValidated.Subscribe([this] { GameCompleted(); }));
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<SortLevelData> data)
{
    if (Engine::Guard::Refuses(!View || !data || data->Games().empty(), "The sort game has nothing to play"))
        return;
    _data = std::move(data);
    _gameIndex = 0;
    SetupNextGame();
}

// Checks nothing itself: _data must be set and the index in range. Setup refuses null or empty
// data, and the index moves forward only while another game follows.
GameData& GameController::Game() const { return _data->Games()[static_cast<std::size_t>(_gameIndex)]; }

std::vector<DraggableCard*> GameController::Cards() const
{
    std::vector<DraggableCard*> cards;
    // Skips handles whose card is gone. The result follows the order of creation, not the present
    // order of the column.
    for (const auto& card : _cards) {
        if (card)
            cards.push_back(card.Get());
    }
    return cards;
}

// The old rows are cleared before the new ones are made, and the cards are created in their right
// order before being shuffled. The validate button stays off until a release, because nothing here
// checks the starting column.
void GameController::SetupNextGame()
{
    OnNavigationTitleRequested.Raise(Game().NavigationTitleKey);
    View->ClearCards();
    View->ClearNumbers();
    if (View->_validateButton)
        View->_validateButton->SetInteractable(false);
    View->ShowLadder(Game().IsUsingLadder(), Game().Cards().size());
    CreateCards();
    ShuffleCards();
}

void GameController::CreateCards()
{
    // The view has just destroyed the previous game's cards, so their handles and subscriptions
    // are dropped together.
    _cards.clear();
    _cardSubscriptions.clear();
    const GameData& game = Game();
    for (std::size_t k = 0; k < game.Cards().size(); ++k) {
        const CardData& data = game.Cards()[k];
        DraggableCard* card = View->InstantiateCard();
        Number* number = View->InstantiateNumber();
        if (!card || !number)
            return;
        card->CorrectIndex = static_cast<int>(k);
        _cardSubscriptions.push_back(card->OnCardMoved.Subscribe([this] { OnCardMoved(); }));
        card->SetText(data.Text);
        card->ToggleCheckImage(false);
        _cards.emplace_back(card);
        // The picture goes to one side only: to the row's label in ladder mode, otherwise to the
        // card, with the label counting from 1 (k = 0 reads "1").
        if (game.IsUsingLadder()) {
            number->SetIcon(data.Sprite());
            card->SetSprite(nullptr);
        } else {
            card->SetSprite(data.Sprite());
            number->SetText(std::to_string(k + 1));
        }
    }
}

void GameController::ShuffleCards()
{
    // The starting column is authored: row k takes the card whose right row is Order[k].
    for (int order : Game().Order) {
        // Sending each card to the end in turn builds the column from the top: with Order 2, 0, 1
        // the cards end as 2, 0, 1. A card that Order does not name stays above those it does.
        for (const auto& card : _cards) {
            if (card && card->CorrectIndex == order)
                card->Object().SetAsLastSibling();
        }
    }
    // The loop has pushed cards behind the floating copy, so it goes last again; otherwise it
    // would shift the indices that IsPlacedCorrectly compares.
    View->SetHoveredCardAsLastSibling();
}

void GameController::OnCardMoved()
{
    // Starts false when there are no cards, so an empty game cannot be validated.
    bool allRight = !_cards.empty();
    for (const auto& card : _cards) {
        if (!card)
            continue;
        const bool right = card->IsPlacedCorrectly();
        card->ToggleCheckImage(right);
        // The check is made before this line, so every card gets its mark updated even after one
        // is found wrong.
        allRight = allRight && right;
    }
    if (View->_validateButton)
        View->_validateButton->SetInteractable(allRight);
}

void GameController::GameCompleted()
{
    if (!_data)
        return;
    A::Popup()
        ->WithDropsAnimation(false)
        .WithDescription(Sprout::Localization::GetString("answers_all_correct"))
        .WithContinueButton([this] {
            // The popup is closed before the event is raised, so that this call cannot close one
            // that a listener opens.
            A::Popup()->Dismiss();
            OnValidated.Raise(Game());
        })
        .Request();
}

void GameController::OnCorrectionContinued()
{
    if (!_data)
        return;
    // With 3 games, indices 0 and 1 lead to the next game and index 2 falls through to the points.
    if (_gameIndex < static_cast<int>(_data->Games().size()) - 1) {
        ++_gameIndex;
        SetupNextGame();
        return;
    }
    const int points = static_cast<int>(_data->Games().size()) * SortLevelData::PointsPerGame;
    A::Popup()
        ->WithDropsAnimation(false)
        .WithDescription(Engine::Text::Format(_data->GainPointsText, {Engine::Text::Arg(points)}))
        .WithContinueButton([this, points] {
            A::Popup()->Dismiss();
            OnCompleted.Raise(points);
        })
        .Request();
}

} // namespace Sprout::Levels::SortLevelSpace
