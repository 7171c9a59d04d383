/*
 * Plays yes/no questions in turn: each is shown, answered once, judged, perhaps followed by a
 * popup, then reported. Initialize connects the two buttons and Setup starts from the first
 * question. Answer goes either straight to ReportAndContinue or through ShowPopup, whose continue
 * button leads there. ReportAndContinue shows the next question or completes the level with the
 * points gathered in _pointsGained.
 */
#include "app/Plugins/Levels/YNLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::YNLevelSpace {

namespace {

// Used both for the number shown in the points popup and for what is added to the total, so the
// two agree.
constexpr int PointsPerAnswer = 3;

} // namespace

void GameController::Initialize()
{
    if (!View)
        return;
    _yesSubscription = View->OnYesSelected.Subscribe([this] { OnYesSelected(); });
    _noSubscription = View->OnNoSelected.Subscribe([this] { OnNoSelected(); });
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<YNLevelData> data, std::shared_ptr<Sprout::Module> module)
{
    _data = std::move(data);
    // Kept weakly, so each use locks it and must cope with null: a module that is gone gets no
    // teacher score.
    _module = module;
    // Points into the data that _data keeps alive, so the two must be replaced together.
    _questions = _data ? &_data->Questions : nullptr;
    _currentIndex = 0;
    _pointsGained = 0;
    ShowQuestion();
}

void GameController::SetButtonsWithText(const std::string& yesText, const std::string& noText)
{
    if (!View)
        return;
    if (View->_yesTextButton)
        View->_yesTextButton->SetText(yesText);
    if (View->_noTextButton)
        View->_noTextButton->SetText(noText);
    // Text and icon buttons are two forms of the same choice; one pair is hidden as the other is
    // shown.
    View->ToggleIconButtons(false);
    View->ToggleTextButtons(true);
}

void GameController::SetButtonsWithIcon()
{
    if (!View)
        return;
    View->ToggleTextButtons(false);
    View->ToggleIconButtons(true);
}

QuestionData* GameController::Current() const
{
    // An index just past the last question gives null, which is how ReportAndContinue finds the
    // end. Missing data or an empty list gives null too.
    if (!_questions || _currentIndex < 0 || _currentIndex >= static_cast<int>(_questions->size()))
        return nullptr;
    return &(*_questions)[static_cast<std::size_t>(_currentIndex)];
}

void GameController::ShowQuestion()
{
    QuestionData* question = Current();
    if (!question || !View)
        return;
    // -1 means not answered yet. Answer refuses any other value, so without this reset a question
    // kept from an earlier play could not be answered again.
    question->SelectedOption = -1;
    if (_data->Type == YNType::Video) {
        View->SetVideoView();
        if (View->_videoPlayer)
            View->_videoPlayer->SetVideoUrl(question->VideoUrlLocal);
        View->PlayVideo();
        // A video question sets neither picture nor text.
        return;
    }
    View->SetImage(question->Sprite);
    View->SetText(question->Text);
    if (_data->GlobalSprite)
        View->SetImageViewCircle();
    else
        View->SetImageViewQuestion();
}

void GameController::OnYesSelected() { Answer(true); }
void GameController::OnNoSelected() { Answer(false); }

void GameController::Answer(bool answer)
{
    QuestionData* question = Current();
    // A second tap while a popup is on its way has no question left to answer.
    if (Engine::Guard::Refuses(!question || question->SelectedOption != -1, "The yes/no question was already answered"))
        return;
    // Set before judging, because a popup leaves the index on this question and the mark is what
    // stops another tap.
    question->SelectedOption = answer ? 1 : 0;
    const Popup popup = Judge(answer, *question);
    if (popup == Popup::None)
        ReportAndContinue(answer);
    else
        ShowPopup(popup, answer);
}

GameController::Popup GameController::Judge(bool answer, const QuestionData& question)
{
    // Outside true/false levels there is no right answer: only a yes can earn points, and a no
    // goes on without a popup.
    if (!_data->IsTrueOrFalse)
        return answer && _data->GainPointsWhenYesSelected ? Popup::Points : Popup::None;
    // From here the first rule that applies wins, so the order matters. An explanation hides every
    // later popup, and a right answer with both GainPointsWhenCorrectAnswer and
    // ShowPopupWhenCorrectAnswer set opens the points popup alone.
    if (question.HasExplanation)
        return Popup::Explanation;
    const bool correct = answer == question.IsTrue;
    auto module = _module.lock();
    // These modules show every level's points on their End level instead.
    if (module && module->Data && module->Data->ShowPointEndOfLevel) {
        // Added here because no popup follows whose continue button could add them.
        if (_data->GainPointsWhenCorrectAnswer && correct)
            _pointsGained += PointsPerAnswer;
        return Popup::None;
    }
    if (_data->GainPointsWhenCorrectAnswer && correct)
        return Popup::Points;
    if (_data->ShowPopupWhenCorrectAnswer && correct)
        return Popup::Correct;
    if (_data->ShowPopupWhenIncorrectAnswer && !correct)
        return Popup::Incorrect;
    return Popup::None;
}

void GameController::ShowPopup(Popup popup, bool answer)
{
    // Current is not null here: Answer has just checked it, and the index does not move before the
    // popup's continue.
    const QuestionData& question = *Current();
    auto module = _module.lock();
    // The popup closes before the answer is reported, so that what the answer opens (the No
    // popup, or the next level's first popup) stays on screen.
    auto go = [this, answer](bool withPoints) {
        // Runs after ShowPopup has returned, so the answer and the choice of points are captured
        // by value. The points join the total when the child continues, not when the popup opens.
        return [this, answer, withPoints] {
            A::Popup()->Dismiss();
            if (withPoints)
                _pointsGained += PointsPerAnswer;
            ReportAndContinue(answer);
        };
    };
    auto builder = A::Popup();
    switch (popup) {
    case Popup::Explanation:
        builder->WithDropsAnimation(false).WithDescription(question.ExplanationPopupText).WithContinueButton(go(true));
        builder->Width = 800;
        builder->Request();
        if (!answer && module)
            module->AddTeacherScore(1);
        break;
    case Popup::Points:
        builder->WithDropsAnimation(false)
            .WithDescription(Engine::Text::Format(Sprout::Localization::GetString("points_gained"), {Engine::Text::Arg(PointsPerAnswer)}))
            .WithContinueButton(go(true))
            .Request();
        if (module)
            module->AddTeacherScore(1);
        break;
    case Popup::Correct: {
        // The authored text depends on which button was tapped; an empty one falls back to the
        // localized general text.
        const std::string& text = answer ? question.CorrectPopupDescriptionWhenYesSelected : question.CorrectPopupDescriptionWhenNoSelected;
        builder->WithDescription(text.empty() ? Sprout::Localization::GetString("answers_all_correct") : text)
            .WithContinueButton(go(false))
            .Request();
        break;
    }
    case Popup::Incorrect: {
        // Chosen by the tapped button as for a right answer, with its own fallback text.
        const std::string& text = answer ? question.IncorrectPopupDescriptionWhenYesSelected : question.IncorrectPopupDescriptionWhenNoSelected;
        builder->WithDescription(text.empty() ? Sprout::Localization::GetString("answers_all_incorrect") : text)
            .WithContinueButton(go(false))
            .Request();
        break;
    }
    case Popup::None:
        break;
    }
}

void GameController::ReportAndContinue(bool answer)
{
    // Reported while the index still names the answered question, before the next one is shown.
    if (OnAnswerSelected)
        OnAnswerSelected(answer);
    // With two questions the index goes 0, 1, 2; at 2 Current gives null and the level completes.
    // Two answers that each earned points then report 6.
    ++_currentIndex;
    if (Current()) {
        ShowQuestion();
        return;
    }
    if (OnCompleted)
        OnCompleted(_pointsGained);
}

} // namespace Sprout::Levels::YNLevelSpace
