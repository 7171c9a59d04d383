/*
 * Runs the questionnaire page from its questions to its points. Initialize wires the continue
 * button; Setup then builds one wrapper per question and restores earlier choices. Each choice
 * makes the controller check all wrappers again, and the button works only once none is
 * unanswered. Continuing opens a popup with the points, and OnCompleted is raised from that
 * popup's own continue button. The chosen options live in the wrappers, not in the controller.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameController.h"

#include <algorithm>

#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

void GameController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "The questionnaire has no subview"))
        return;
    _continueSubscription = View->OnContinueSelected.Subscribe([this] { OnContinueSelected(); });
    // Locked until Setup has questions to check.
    if (View->_continueButton)
        View->_continueButton->SetInteractable(false);
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<QuestionnaireLevelData> data, const std::vector<int>& selectedOptionList)
{
    _data = std::move(data);
    _totalPointsGained = 0;
    // Drops the pointers before View->Clear destroys the questions they point to.
    _questionWrappers.clear();
    if (!View || !_data)
        return;
    View->Clear();
    // The list may be shorter than the questions: with three questions and {2, 0}, they start with
    // options 2, 0 and none (-1).
    for (std::size_t i = 0; i < _data->Questions.size(); ++i)
        CreateQuestion(_data->Questions[i], i < selectedOptionList.size() ? selectedOptionList[i] : -1);
    View->ScrollToTop();
    if (View->_scrollViewUtilities)
        View->_scrollViewUtilities->ReloadActions();
    // Needed even though every choice updates the button: restored answers raise no event, so a
    // page that is already complete would otherwise stay locked.
    UpdateContinueButton();
}

void GameController::CreateQuestion(const QuestionData& question, int selected)
{
    QuestionWrapper* wrapper = View->CreateQuestion();
    if (!wrapper)
        return;
    std::vector<std::string> options;
    // Options are stored as a count only; each text key is derived from the question's key and the
    // option's index.
    for (int k = 0; k < question.OptionCount; ++k)
        options.push_back(Sprout::Localization::GetString(QuestionnaireLevelData::OptionKey(question.QuestionKey, static_cast<std::size_t>(k))));
    wrapper->Setup(Sprout::Localization::GetString(question.QuestionKey), options, selected);
    wrapper->Listen(wrapper->OnChoiceSelected, [this] { UpdateContinueButton(); });
    _questionWrappers.push_back(wrapper);
}

bool GameController::EveryQuestionAnswered() const
{
    // True for an empty list as well, so a page without questions can be continued at once.
    return std::none_of(_questionWrappers.begin(), _questionWrappers.end(),
                        [](const QuestionWrapper* question) { return question->SelectedOption == -1; });
}

void GameController::UpdateContinueButton()
{
    if (View && View->_continueButton)
        View->_continueButton->SetInteractable(EveryQuestionAnswered());
}

std::vector<int> GameController::SelectedOptions() const
{
    std::vector<int> selected;
    for (const QuestionWrapper* question : _questionWrappers)
        selected.push_back(question->SelectedOption);
    return selected;
}

void GameController::OnContinueSelected()
{
    // The button waits for every answer; a tap that still comes early has nothing to give.
    if (Engine::Guard::Refuses(!EveryQuestionAnswered(), "The questionnaire has a question without an answer"))
        return;
    // Fixed points for answering, whichever options were chosen; the popup's callback reads them
    // back from the member.
    _totalPointsGained = PointsForAnswering;
    A::Popup()
        ->WithDropsAnimation(false)
        .WithTitle(Engine::Text::Format(Sprout::Localization::GetString("points_by_answering"), {Engine::Text::Arg(PointsForAnswering)}))
        .WithContinueButton([this] {
            // The popup is dismissed first, so listeners of OnCompleted run after that call.
            A::Popup()->Dismiss();
            OnCompleted.Raise(_totalPointsGained);
        })
        .Request();
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
