/*
 * Runs the pairing game from the taps of both columns. The first tap is remembered, a second in
 * the same column replaces it, and one in the other column is judged against it. A judgement
 * blocks further taps until a delayed callback either locks the pair or lets it go. The third pair
 * leads to the next game, or to the points popup after the last. Initialize must come before
 * Setup, as it subscribes to the columns and numbers their items.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/Choice.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/ChoicesView.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelData.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"

namespace Sprout::Levels::FindSetLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View || !View->Choices1() || !View->Choices2(), "The find-the-set game has no columns"))
        return;
    for (ChoicesView* column : {View->Choices1(), View->Choices2()})
        _subscriptions.push_back(column->OnChoiceSelected.Subscribe([this](Choice& choice) { OnChoiceSelected(choice); }));
    // These numbers tell the columns apart: the first character of an item's ID is compared to see
    // whether two taps fell in the same column.
    View->Choices1()->SetChoicesNumbers("1");
    View->Choices2()->SetChoicesNumbers("2");
    View->Toggle(true);
}

const GameData& GameController::CurrentGame() const { return _data->Games().at(static_cast<std::size_t>(_gameIndex)); }

void GameController::Setup(std::shared_ptr<FindSetLevelData> data, std::function<void(const std::string&)> updateLevelTitle)
{
    _data = std::move(data);
    _updateLevelTitle = std::move(updateLevelTitle);
    // A level may be started again on the same controller, so nothing of the earlier play may
    // remain, least of all a selected item.
    _choiceSelected = nullptr;
    _canAnswer = true;
    _answersDone = 0;
    _gameIndex = 0;
    if (Engine::Guard::Refuses(!_data || _data->Games().empty(), "The find-the-set level has no game"))
        return;
    SetupChoices();
}

void GameController::ResetAll()
{
    View->Choices1()->ResetChoices(View->UnselectedColor());
    View->Choices2()->ResetChoices(View->UnselectedColor());
}

void GameController::SetupChoices()
{
    const std::vector<int> left = Utilities::UtilitiesClass::GenerateListOfInts(PairsPerGame);
    // Never in the left column's order, so that no partner stands beside its own.
    const std::vector<int> right = Utilities::UtilitiesClass::GenerateRandomListOfInts(PairsPerGame);
    ResetAll();
    // A game without a key leaves the title as it stands.
    if (!CurrentGame().TitleKey.empty() && _updateLevelTitle)
        _updateLevelTitle(CurrentGame().TitleKey);
    View->Choices1()->Setup(CurrentGame(), left, true);
    View->Choices2()->Setup(CurrentGame(), right, false);
}

bool GameController::IsChoiceFromSamePart(const std::string& choiceID) const
{
    return _choiceSelected && !choiceID.empty() && !_choiceSelected->ID.empty() && choiceID[0] == _choiceSelected->ID[0];
}

// The second character of an ID is its set's number: "12" and "22" are a pair, while "12" and "23"
// are not. An ID too short to have one never pairs.
bool GameController::AreChoicesPairs(const std::string& choiceID) const
{
    return _choiceSelected && choiceID.size() > 1 && _choiceSelected->ID.size() > 1 && choiceID[1] == _choiceSelected->ID[1];
}

void GameController::OnChoiceSelected(Choice& choice)
{
    if (!_canAnswer || choice.IsDone || !_data)
        return;
    if (!_choiceSelected) {
        _choiceSelected = &choice;
        choice.SetBackgroundColor(View->SelectedColor());
        return;
    }
    if (IsChoiceFromSamePart(choice.ID)) {
        // The old item is cleared before the new one is coloured, because both may be the same: a
        // second tap on the selected item thus leaves it selected.
        _choiceSelected->SetBackgroundColor(View->UnselectedColor());
        _choiceSelected = &choice;
        choice.SetBackgroundColor(View->SelectedColor());
        return;
    }
    CheckAnswer(choice);
}

void GameController::CheckAnswer(Choice& choice)
{
    // Taps are ignored until the callback below runs; otherwise a third item could be judged
    // against a selection that is already being settled.
    _canAnswer = false;
    Choice* first = _choiceSelected;
    Choice* second = &choice;
    const bool pair = AreChoicesPairs(choice.ID);
    first->SetBackgroundColor(pair ? View->CorrectColor() : View->IncorrectColor());
    second->SetBackgroundColor(pair ? View->CorrectColor() : View->IncorrectColor());
    // Owned by the subview: a judgement still pending when the child leaves is dropped with it.
    View->Invoke(
        [this, first, second, pair] {
            _canAnswer = true;
            _choiceSelected = nullptr;
            if (!pair) {
                first->SetBackgroundColor(View->UnselectedColor());
                second->SetBackgroundColor(View->UnselectedColor());
                return;
            }
            ++_answersDone;
            // Coloured by the set it is, so that each pair keeps its own colour.
            const Engine::Color color = View->GetSetColor(second->ID[1] - '0');
            // The ID is long enough to read its second character here, as AreChoicesPairs has
            // required it; '2' - '0' gives set 2.
            for (Choice* done : {first, second}) {
                done->SetBackgroundColor(color);
                done->SetAsDone();
            }
            if (_answersDone == PairsPerGame)
                SetNextGame();
        },
        AnswerTime);
}

void GameController::SetNextGame()
{
    // With two games, index 0 moves on to 1, and index 1 completes the level, since 1 + 1 reaches
    // the size.
    if (_gameIndex + 1 >= static_cast<int>(_data->Games().size())) {
        CompleteGame();
        return;
    }
    ResetAll();
    _answersDone = 0;
    ++_gameIndex;
    SetupChoices();
}

void GameController::CompleteGame()
{
    // The popup may outlast the screen, so its callback tests this handle before it touches the
    // controller.
    Engine::Handle<GameSubview> view(View);
    PointsPopup::Request(_data->Prefix(), "points_by_finding_solutions", Points, [this, view] {
        if (view)
            OnCompleted.Raise();
    });
}

} // namespace Sprout::Levels::FindSetLevelSpace
