/*
 * Plays the multiple-choice questions of a level one after another. Setup resets the run and shows
 * the first question, OnChoiceSelected toggles the ticks, and OnContinueSelected copies them into
 * the question's choices. Without ShowCorrection the question concludes at once; with it, Judge
 * counts the right ticks, and a missed question stays on screen as its correction until continue
 * is pressed again. Conclude works out the teacher score, then NextQuestion moves on or ends the
 * level. Initialize has to come before Setup, or the continue button goes unheard.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameController.h"

#include <algorithm>

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/ChoiceWrapper.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/UI/ScrollRect.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

namespace {

// A level that only asks for opinions gives this many points.
constexpr int OpinionPoints = 5;
constexpr float ExplanationWidth = 1000;

} // namespace

void GameController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "The multiple-choice game has no subview"))
        return;
    _continueSubscription = View->OnContinueSelected.Subscribe([this] { OnContinueSelected(); });
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<MultipleChoicesLevelData> data, std::shared_ptr<Sprout::Module> module)
{
    _data = std::move(data);
    // Held weakly: once the module is gone, no teacher score is added and points no longer wait
    // for the end.
    _module = module;
    // This points into _data, so the two have to change together.
    _questions = _data ? &_data->Questions : nullptr;
    _currentQuestionIndex = 0;
    _totalPointsGained = 0;
    _feedbackMessage = 0;
    _feedbackMessageEvaluated = false;
    _isCorrectionBeingShown = false;
    ShowQuestion();
}

// Null past the last question, which is how NextQuestion learns that the level is over: with 3
// questions, index 3 gives null.
QuestionData* GameController::Current() const
{
    if (!_questions || _currentQuestionIndex < 0 || _currentQuestionIndex >= static_cast<int>(_questions->size()))
        return nullptr;
    return &(*_questions)[static_cast<std::size_t>(_currentQuestionIndex)];
}

// When all choices are correct, leaving one unticked counts as a miss.
bool GameController::CountsAsCorrect(const ChoiceData& choice) const { return choice.IsCorrect || _data->AreAllChoicesCorrect; }

bool GameController::PointsWaitForTheEnd() const
{
    auto module = _module.lock();
    return module && module->Data && module->Data->ShowPointEndOfLevel;
}

void GameController::ShowQuestion()
{
    QuestionData* question = Current();
    if (!question || !View)
        return;
    _isCorrectionBeingShown = false;
    OnRequestNavigationTitleChanged.Raise(question->QuestionKey);
    if (question->HasVideo)
        View->SetVideo(question->VideoUrlLocal);
    else
        View->SetImage(question->Sprite);
    View->Clear();
    _choiceWrappers.clear();
    // Nothing is ticked yet, so the button waits for the first tick.
    if (View->_continueButton)
        View->_continueButton->SetInteractable(false);
    for (const ChoiceData& choice : question->Choices) {
        ChoiceWrapper* row = View->CreateChoice();
        if (!row)
            continue;
        row->SetText(choice.Text);
        row->Listen(row->OnChoiceSelected, [this, row] { OnChoiceSelected(*row); });
        _choiceWrappers.push_back(row);
    }
    // A one-answer question does without the button at first, because the tick itself submits it.
    View->ContinueButtonState(!question->OnlyOneAnswer);
    if (View->_scrollViewUtilities) {
        // A new question's rows start from the top.
        if (View->_scrollViewUtilities->_scrollRect)
            View->_scrollViewUtilities->_scrollRect->SetVerticalNormalizedPosition(1);
        View->_scrollViewUtilities->ReloadActions();
    }
}

void GameController::OnChoiceSelected(ChoiceWrapper& row)
{
    const QuestionData* question = Current();
    if (!question || _isCorrectionBeingShown)
        return;
    // A second press takes the tick back, and when the last tick goes the continue button is
    // disabled again.
    row.IsSelected = !row.IsSelected;
    row.ToggleMark(row.IsSelected);
    const bool anyTicked = std::any_of(_choiceWrappers.begin(), _choiceWrappers.end(), [](const ChoiceWrapper* each) { return each->IsSelected; });
    if (View && View->_continueButton)
        View->_continueButton->SetInteractable(anyTicked);
    if (question->OnlyOneAnswer && anyTicked)
        OnContinueSelected();
}

void GameController::OnContinueSelected()
{
    QuestionData* question = Current();
    if (!question)
        return;
    // Rows and choices are paired by position, and the shorter list bounds the loop.
    const std::size_t rows = std::min(question->Choices.size(), _choiceWrappers.size());
    for (std::size_t i = 0; i < rows; ++i)
        question->Choices[i].IsSelected = _choiceWrappers[i]->IsSelected;
    // The second condition is the press that leaves a correction: the question has been judged
    // already and must not earn its points twice.
    if (!_data->ShowCorrection || _isCorrectionBeingShown) {
        Conclude();
        return;
    }
    // From now on a one-answer question needs the button to leave its correction.
    View->ContinueButtonState(true);
    Judge(*question);
}

void GameController::Judge(const QuestionData& question)
{
    int correctTicked = 0;
    bool missed = false;
    for (const ChoiceData& choice : question.Choices) {
        if (CountsAsCorrect(choice) && choice.IsSelected)
            ++correctTicked;
        // A wrong tick is a miss as much as a right choice left out. If A and B are right, ticking
        // A and C gives one correct tick and a miss.
        if (choice.IsSelected != CountsAsCorrect(choice))
            missed = true;
    }
    // With A and B right, ticking only C gives the negative text, only A the missed one, and
    // exactly A and B the positive one. A custom explanation replaces all three.
    std::string feedback = correctTicked == 0 ? question.NegativePopupFeedback
                                              : (missed ? question.MissedPopupFeedback : question.PositivePopupFeedback);
    if (question.HasCustomExplanation)
        feedback = question.ExplanationText;
    // One point for each right tick; wrong ticks take nothing off.
    _totalPointsGained += correctTicked;

    // With no popup to wait for, the outcome is acted on at once.
    if (question.HidePopupFeedback || PointsWaitForTheEnd()) {
        if (missed)
            ShowCorrection();
        else
            Conclude();
        return;
    }
    auto popup = A::Popup();
    if (correctTicked >= 1)
        popup->WithDropsAnimation(false);
    // After a miss this button only closes the popup; the screen's own continue button then leaves
    // the correction.
    popup->WithDescription(Sprout::Localization::GetString(feedback)).WithContinueButton([this, missed] {
        A::Popup()->Dismiss();
        if (!missed)
            Conclude();
    });
    if (question.HasCustomExplanation)
        popup->Width = ExplanationWidth;
    popup->Request();
    // The child reads the popup, then finds the right rows behind it.
    if (missed)
        ShowCorrection();
}

void GameController::ShowCorrection()
{
    const QuestionData* question = Current();
    if (!question || !View)
        return;
    // From here on touches on the rows are ignored, and the next continue concludes the question.
    _isCorrectionBeingShown = true;
    OnRequestNavigationTitleChanged.Raise(_data->AreAllChoicesCorrect ? "all_answers_correct" : "correct_answers");
    View->SetImage(View->_correctionSprite);
    const std::size_t rows = std::min(question->Choices.size(), _choiceWrappers.size());
    for (std::size_t i = 0; i < rows; ++i) {
        ChoiceWrapper* row = _choiceWrappers[i];
        row->SetMarkColor(true);
        // Only the mark changes, not the row's IsSelected, so the continue that leaves the
        // correction stores the child's own ticks again for the teacher score.
        row->ToggleMark(CountsAsCorrect(question->Choices[i]));
        row->SetInteractable(false);
    }
    if (View->_continueButton)
        View->_continueButton->SetInteractable(true);
}

void GameController::EvaluateTeacherScore(const QuestionData& question)
{
    int score = 0;
    int expectedMax = 0;
    int expectedMin = 0;
    for (const ChoiceData& choice : question.Choices) {
        if (choice.IsSelected)
            score += choice.TeacherScore;
        // Scores of 2, 1 and -3 give a maximum of 3 and a minimum of -3. The minimum is only
        // logged.
        expectedMax += std::max(0, choice.TeacherScore);
        expectedMin += std::min(0, choice.TeacherScore);
    }
    Engine::Log::Info("expectedMaxTeacherScore : " + std::to_string(expectedMax) + "- expectedMinTeacherScore : " +
                      std::to_string(expectedMin) + " - teacherScore : " + std::to_string(score));
    Engine::Log::Info("pre _feedbackMessage : " + std::to_string(_feedbackMessage));
    if (_data->ShowConditionalFeedback) {
        // With a maximum of 3, a score of -1 gives -1, 3 gives 1, and 0 to 2 give 0. If no choice
        // has a positive score the maximum is 0, and a score of 0 gives 1.
        const int message = score < 0 ? -1 : (score == expectedMax ? 1 : 0);
        // The flag is needed because 0 is also a real result. Once two questions differ the value
        // stays 0: messages 1, -1, 1 leave 1, 0, 0.
        if (!_feedbackMessageEvaluated) {
            _feedbackMessage = message;
            _feedbackMessageEvaluated = true;
        } else if (message != _feedbackMessage) {
            // Answers that point different ways give the plain texts.
            _feedbackMessage = 0;
        }
        Engine::Log::Info("post _feedbackMessage : " + std::to_string(_feedbackMessage));
    }
    // This setting governs only the module's total; the feedback message above is worked out
    // without it.
    if (question.HasTeacherScore) {
        if (auto module = _module.lock())
            module->AddTeacherScore(score);
    }
}

void GameController::Conclude()
{
    // Scored before the index moves, since Current gives the next question afterwards.
    if (const QuestionData* question = Current())
        EvaluateTeacherScore(*question);
    NextQuestion();
}

void GameController::NextQuestion()
{
    ++_currentQuestionIndex;
    if (Current()) {
        ShowQuestion();
        return;
    }
    // A level with corrections gives the right ticks of all its questions, one without them a
    // fixed 5.
    const int points = _data->ShowCorrection ? _totalPointsGained : OpinionPoints;
    // A static of the preview level, set before OnCompleted is raised so that it is in place for
    // whatever follows.
    Levels::PreviewLevelSpace::PreviewLevelState::ConditionalFeedbackValue = _feedbackMessage;
    // The last question's setting decides about the closing popup. The list cannot be empty here,
    // because only a question that was shown leads to this point.
    if (_questions->back().HidePopupFeedback || PointsWaitForTheEnd()) {
        OnCompleted.Raise(points);
        return;
    }
    A::Popup()
        ->WithDropsAnimation(false)
        .WithTitle(Engine::Text::Format(Sprout::Localization::GetString("points_by_answering"), {Engine::Text::Arg(points)}))
        .WithContinueButton([this, points] {
            A::Popup()->Dismiss();
            OnCompleted.Raise(points);
        })
        .Request();
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
