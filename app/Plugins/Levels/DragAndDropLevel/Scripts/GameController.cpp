/*
 * Runs the play from two indexes, the game and the set within it. A dropped card's index is
 * compared with the expected one; a right card moves the set index on and brings the next
 * question, or the points popup when the sets run out. The popup's continue button raises the
 * correction request, and play then rests until ManageNextGame is called, which is where the game
 * index moves. Setup must have been given data before that.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelData.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DropContainer.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Option.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The drag-and-drop game has no subview"))
        return;
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<DragAndDropLevelData> data, std::function<void(const std::string&)> titleAction)
{
    if (Engine::Guard::Refuses(!View || !data || data->Games().empty(), "The drag-and-drop game has nothing to play"))
        return;
    View->Toggle(true);
    _data = std::move(data);
    OnTitleUpdate = std::move(titleAction);
    _gameIndex = 0;
    _setIndex = 0;
    SetupNextChoices();
    SetupNextQuestion();
}

// Needs data and an index in range; after the last game the index equals the number of games and
// this must not be called.
GameData& GameController::CurrentGame() const { return _data->Games()[static_cast<std::size_t>(_gameIndex)]; }

SetData& GameController::CurrentSet() const { return CurrentGame().Sets()[static_cast<std::size_t>(_setIndex)]; }

std::vector<Option*> GameController::Options() const
{
    std::vector<Option*> options;
    for (const auto& option : _options) {
        if (option)
            options.push_back(option.Get());
    }
    return options;
}

Option* GameController::AddOption(int index, const std::string& text, std::shared_ptr<Engine::Sprite> sprite)
{
    Option* option = View->InstantiateOption();
    if (!option)
        return nullptr;
    // The index is the card's place in the authored order, not in the shuffled one, and is what a
    // drop is judged by.
    option->Index = index;
    option->SetText(text);
    option->SetSprite(std::move(sprite));
    _optionSubscriptions.push_back(option->OnDropped.Subscribe([this](Option* dropped) { OnOptionDropped(dropped); }));
    _options.emplace_back(option);
    return option;
}

void GameController::SetupNextChoices()
{
    View->Clear();
    _options.clear();
    _optionSubscriptions.clear();
    const GameData& game = CurrentGame();
    if (game.IsCorrectAnswerUnique()) {
        const SetData& set = CurrentSet();
        // The list counts from 1, hence v - 1. For three answers a draw of 3, 1, 2 deals the cards
        // with indexes 2, 0, 1.
        for (int v : Sprout::Utilities::UtilitiesClass::GenerateRandomListOfInts(static_cast<int>(set.MixedAnswers.size())))
            AddOption(v - 1, set.MixedAnswers[static_cast<std::size_t>(v - 1)], nullptr);
    } else {
        for (int v : Sprout::Utilities::UtilitiesClass::GenerateRandomListOfInts(static_cast<int>(game.Sets().size()))) {
            const SetData& set = game.Sets()[static_cast<std::size_t>(v - 1)];
            AddOption(v - 1, set.Answer, set.AnswerSprite);
        }
    }
}

void GameController::SetupNextQuestion()
{
    if (OnTitleUpdate)
        OnTitleUpdate(CurrentGame().NavigationText);
    const SetData& set = CurrentSet();
    if (View->_dropContainer)
        View->_dropContainer->SetImage(set.QuestionSprite);
    View->SetDropText(set.Question);
    View->SetOptionsTitle(Sprout::Localization::GetString(_data->Prefix() + "_options_title"));
}

void GameController::OnOptionDropped(Option* option)
{
    if (!_data || !option)
        return;
    // A unique right answer was stored first, at 0. Otherwise card and set share an index: the
    // third question, with _setIndex 2, takes the card of index 2.
    const int expected = CurrentGame().IsCorrectAnswerUnique() ? 0 : _setIndex;
    if (option->Index != expected) {
        option->ReturnToOriginalPosition();
        A::Popup()->WithIncorrectAnimation().Request();
        return;
    }
    A::Popup()->WithCorrectAnimation().Request();
    option->Hide();
    ++_setIndex;
    ManageNextQuestion();
}

void GameController::ManageNextQuestion()
{
    // Here _setIndex is past the last set, so CurrentSet cannot be used; CurrentGame still can, as
    // the finished game stays current until its correction is over.
    if (_setIndex == static_cast<int>(CurrentGame().Sets().size())) {
        A::Popup()
            ->WithDropsAnimation(false)
            .WithDescription(Engine::Text::Format(Sprout::Localization::GetString("points_by_finding_solutions"),
                                                  {Engine::Text::Arg(PointsPerGame)}))
            .WithContinueButton([this] {
                A::Popup()->Dismiss();
                OnCorrectionRequested.Raise(CurrentGame());
                if (View)
                    View->Toggle(false);
            })
            .Request();
        return;
    }
    SetupNextQuestion();
    // Only a unique-answer game deals new cards for each question. The other kind keeps the cards
    // of the first deal, minus those hidden by right drops.
    if (CurrentGame().IsCorrectAnswerUnique())
        SetupNextChoices();
}

void GameController::ManageNextGame()
{
    if (!_data)
        return;
    ++_gameIndex;
    _setIndex = 0;
    if (_gameIndex < static_cast<int>(_data->Games().size())) {
        View->Toggle(true);
        SetupNextChoices();
        SetupNextQuestion();
        return;
    }
    // Reached after the last correction: three games give 5 * 3 = 15 points.
    OnCompleted.Raise(PointsPerGame * static_cast<int>(_data->Games().size()));
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
