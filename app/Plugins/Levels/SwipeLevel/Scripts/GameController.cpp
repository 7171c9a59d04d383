/*
 * Steps through a swipe level's cards with one index and collects those answered yes. Both answers
 * go through Answer, which judges the card if the mode asks for it, keeps it on a yes and moves
 * on. An index equal to the number of cards means the round is over, and the handlers test for it
 * before touching a card. Setup loads the card at the current index without changing it, so Reset
 * comes first when a level is replayed.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameController.h"

#include <algorithm>

#include "app/Plugins/Levels/SwipeLevel/Scripts/Card.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/DefinitionPopup.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelData.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Log.h"

namespace Sprout::Levels::SwipeLevelSpace {

namespace {

const char* Written(bool value) { return value ? "True" : "False"; }

} // namespace

void GameController::Initialize()
{
    if (!View)
        return;
    _subscriptions.push_back(View->OnYesSelected.Subscribe([this] { OnYes(); }));
    _subscriptions.push_back(View->OnNoSelected.Subscribe([this] { OnNo(); }));
    _subscriptions.push_back(View->OnPreviousSelected.Subscribe([this] { OnPrevious(); }));
    _subscriptions.push_back(View->OnInfoSelected.Subscribe([this] { OnInfo(); }));
    View->Toggle(true);
}

void GameController::Reset()
{
    // Set before the view is checked, so the round goes back to its start even without a subview.
    _currentCardIndex = 0;
    if (!View)
        return;
    View->Toggle(true);
    if (View->_card)
        View->_card->Restore();
    View->ResetWaterPlanet();
}

void GameController::Setup(const SwipeLevelData& data)
{
    _cards = data.CardsDefault;
    _selectedCards.clear();
    _isTrueOrFalse = data._isTrueOrFalse;
    // One flag per card, at the same index as in _cards; the code that judges or takes back an
    // answer relies on the two having the same length.
    _watered.assign(_cards.size(), false);
    LoadCard();
    if (!View)
        return;
    if (View->_card)
        View->_card->ToggleInfoButton(data._hasInfo);
    View->ActivateWaterGame(data._hasWaterPlanet);
}

void GameController::LoadCard()
{
    // Without a card at the index, as in an empty level, the subview keeps what it shows.
    if (!View || _currentCardIndex >= static_cast<int>(_cards.size()))
        return;
    const CardData& card = *_cards[static_cast<std::size_t>(_currentCardIndex)];
    View->SetImage(card.Sprite);
    View->SetText(card.Name);
    if (View->_card)
        View->_card->TogglePreviousButton(_currentCardIndex > 0);
}

void GameController::OnYes() { Answer(true); }
void GameController::OnNo() { Answer(false); }

void GameController::Answer(bool yes)
{
    // Answers that come after the last card (a second tap in the same frame) have no card.
    if (_currentCardIndex >= static_cast<int>(_cards.size()))
        return;
    // Judged before NextCard, because the popup reads the card at the current index, which
    // NextCard changes.
    if (_isTrueOrFalse)
        ShowTrueOrFalsePopup(yes);
    if (yes)
        _selectedCards.push_back(_cards[static_cast<std::size_t>(_currentCardIndex)]);
    NextCard();
}

void GameController::NextCard()
{
    if (_currentCardIndex < static_cast<int>(_cards.size()) - 1) {
        ++_currentCardIndex;
        LoadCard();
        return;
    }
    // Moved past the end before the report, so an answer that arrives during or after it finds no
    // card. With three cards, answers at index 0 and 1 load the next card, and the one at index 2
    // sets the index to 3.
    _currentCardIndex = static_cast<int>(_cards.size());
    if (OnCompleted)
        OnCompleted(_selectedCards);
}

void GameController::OnPrevious()
{
    // There is nothing before the first card, and once the kept cards have been reported the way
    // back is closed.
    if (_currentCardIndex <= 0 || _currentCardIndex >= static_cast<int>(_cards.size()))
        return;
    --_currentCardIndex;
    const auto index = static_cast<std::size_t>(_currentCardIndex);
    const std::shared_ptr<CardData>& card = _cards[index];
    // Compares pointers, so it takes out exactly the card a yes had added; after a no nothing
    // matches and the list stays as it was.
    _selectedCards.erase(std::remove(_selectedCards.begin(), _selectedCards.end(), card), _selectedCards.end());
    // Only an answer that watered the planet takes its water back.
    if (_watered[index]) {
        _watered[index] = false;
        if (View)
            View->UnwaterThePlanet();
    }
    LoadCard();
}

void GameController::OnInfo() const
{
    if (_currentCardIndex >= static_cast<int>(_cards.size()))
        return;
    DefinitionPopup::Show(_cards[static_cast<std::size_t>(_currentCardIndex)]->Info);
}

void GameController::ShowTrueOrFalsePopup(bool answer)
{
    const auto index = static_cast<std::size_t>(_currentCardIndex);
    const bool isTrue = _cards[index]->IsTrue;
    // A no on a false card is as right as a yes on a true one.
    const bool correct = isTrue == answer;
    Engine::Log::Info(std::string("card is ") + Written(isTrue) + " - answer : " + Written(answer) + " - isCorrect : " + Written(correct));
    if (correct) {
        // Noted even without a subview, so that OnPrevious knows which answers gave water.
        _watered[index] = true;
        if (View)
            View->WaterThePlanet();
        A::Popup()->WithCorrectAnimation().Request();
    } else {
        A::Popup()->WithIncorrectAnimation().Request();
    }
}

} // namespace Sprout::Levels::SwipeLevelSpace
