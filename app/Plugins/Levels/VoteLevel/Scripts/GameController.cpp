/*
 * Runs the voting: makes one card per picture, counts the picked ones and enables continue at the
 * exact count. Initialize connects the continue event and shows the page; Setup then fills it and
 * can be repeated with other data. The picks live in the cards' own flags until Completed copies
 * them into the level's data.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/Card.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevel.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelData.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::VoteLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The vote game has no subview"))
        return;
    _subscriptions.push_back(View->OnCompleted.Subscribe([this] { Completed(); }));
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<VoteLevelData> data)
{
    if (Engine::Guard::Refuses(!View || !data, "The vote game has nothing to show"))
        return;
    _data = std::move(data);
    _cardsSelected = 0;
    View->ClearCards();
    CreateCards();
    View->SetContinueButtonInteractable(false);
}

void GameController::CreateCards()
{
    // Must hold this round's cards alone, as Completed writes one flag per entry.
    _cards.clear();
    _cardSubscriptions.clear();
    float widths = 0;
    float heights = 0;
    int shaped = 0;
    for (const std::shared_ptr<Engine::Sprite>& picture : _data->Sprites) {
        Card* card = View->InstantiateCard();
        if (!card)
            return;
        card->SetSprite(picture);
        card->Unselect();
        _cardSubscriptions.push_back(card->OnSelected.Subscribe([this](Card& selected) { OnCardSelected(selected); }));
        _cards.push_back(card);
        // A placeholder has no shape of its own: the cells take the pictures'.
        if (Sprout::LevelPicture::HasShape(picture.get())) {
            widths += picture->Width();
            heights += picture->Height();
            ++shaped;
        }
    }
    // The cell gets the mean width and mean height: pictures of 400x300 and 200x300 give 300 by
    // 300. With no shaped picture the cell is square, which also avoids dividing by zero.
    if (shaped > 0)
        View->UpdateGridSize(widths / static_cast<float>(shaped), heights / static_cast<float>(shaped));
    else
        View->UpdateGridSize(1, 1);
}

void GameController::OnCardSelected(Card& card)
{
    const int maximum = _data ? _data->MaximumVote() : 0;
    // Putting a card back brings the count below the maximum, so continue goes off without a
    // comparison. With a maximum of 2, tapping a third card does nothing until one is put back.
    if (card.IsSelected) {
        --_cardsSelected;
        card.Unselect();
        View->SetContinueButtonInteractable(false);
        return;
    }
    if (_cardsSelected >= maximum)
        return;
    ++_cardsSelected;
    card.Select();
    if (_cardsSelected == maximum)
        View->SetContinueButtonInteractable(true);
}

void GameController::Completed()
{
    if (!_data)
        return;
    // The button waits for every vote; a tap that still comes early has nothing to keep.
    if (Engine::Guard::Refuses(_cardsSelected != _data->MaximumVote(), "The vote is not complete"))
        return;
    _data->SelectedImageFlags.clear();
    // A flag's index is the picture's position: picking the second of three gives false, true,
    // false. The flags are written before the popup is requested, because the listener of
    // OnCompleted saves them.
    for (const Card* card : _cards)
        _data->SelectedImageFlags.push_back(card->IsSelected);
    Sprout::PointsPopup::Request(VoteLevel::Points, [this] { OnCompleted.Raise(VoteLevel::Points); });
}

} // namespace Sprout::Levels::VoteLevelSpace
