/*
 * Takes a yes/no level from loading to saved answers. Load fills in the questions held by the
 * shared data, then shows the screen at once for a picture level, or after the last video has
 * called back for a video level. The screen works on the same data, so the options selected there
 * are what SaveAnswers reads on completion. Callbacks that may come late hold the level weakly and
 * look it up again before using it.
 */
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevel.h"

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "cloud/Database/Value.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::YNLevelSpace {

namespace {

std::string Text(const std::string& key) { return Sprout::Localization::GetString(key); }

// "{0}" + name + "{1}" filled with the prefix and the question's number.
std::string Numbered(const std::string& prefix, const std::string& name, int number)
{
    return Text(prefix + name + std::to_string(number));
}

} // namespace

std::shared_ptr<Sprout::LevelData> YNLevel::GetLevelData() const { return Data; }

// Saving and reading back both take the field name from here, so a change of format would lose
// sight of answers already stored.
std::string YNLevel::AnswersField() const { return "level" + Data->NumberFormatted(); }

std::string YNLevel::QuestionKey(std::size_t index) const
{
    // With prefix "p", a single question has the key "p_question"; with several, index 0 gives
    // "p_question1".
    const std::string suffix = Data->Questions.size() > 1 ? std::to_string(index + 1) : std::string();
    return Data->Prefix() + "_question" + suffix;
}

void YNLevel::UpdateCloudData(const Sprout::DatabaseConverter& converter)
{
    // The field name comes from the data, so without data the answers stay as they were.
    if (Data)
        Answers = converter.GetList<std::string>(AnswersField());
}

void YNLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The yes/no level has no data"))
        return;
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    // Both counters are set before ConfigureQuestions, because a cached video is counted during
    // that call. With three videos the total is 3 from the start, so the first callback cannot
    // pass for the last.
    _videosLoaded = 0;
    _videosToLoad = Data->Type == YNType::Video ? static_cast<int>(Data->Questions.size()) : 0;
    ConfigureQuestions();
    // When there are videos, the last callback shows the screen; showing it here as well would do
    // so twice.
    if (_videosToLoad == 0)
        ShowScreen();
}

void YNLevel::ConfigureQuestions()
{
    const std::string& prefix = Data->Prefix();
    const bool several = Data->Questions.size() > 1;
    std::weak_ptr<Level> self = weak_from_this();
    int number = 0;
    for (QuestionData& question : Data->Questions) {
        ++number;
        const std::string suffix = several ? std::to_string(number) : std::string();
        // Replaces the question's own picture with the level's. When GlobalSprite is off, the
        // picture read with the question stays.
        if (Data->Type == YNType::Image && Data->GlobalSprite)
            question.Sprite = PictureOf(Data->ImageType, Data->Sprite);
        if (question.HasExplanation)
            question.ExplanationPopupText = Text(prefix + "_question" + suffix + "_explanation");
        if (Data->Type == YNType::Image)
            question.Text = Text(QuestionKey(static_cast<std::size_t>(number - 1)));
        // Only one answer to a statement can be wrong, so one field is filled: for a true
        // statement the text for No, under "_wrong_false". The key names the answer given, not the
        // truth of the statement.
        if (Data->IsTrueOrFalse && Data->ShowPopupWhenIncorrectAnswer) {
            std::string& field = question.IsTrue ? question.IncorrectPopupDescriptionWhenNoSelected
                                                 : question.IncorrectPopupDescriptionWhenYesSelected;
            const char* name = question.IsTrue ? "_wrong_false" : "_wrong_true";
            // The question's own numbered text comes first, then the generic setting, which
            // empties both fields, and last the text shared by the level's questions.
            if (question.CustomIncorrectText)
                field = Numbered(prefix, name, number);
            else if (Data->GenericPopupText)
                question.IncorrectPopupDescriptionWhenNoSelected = question.IncorrectPopupDescriptionWhenYesSelected = {};
            else
                field = Text(prefix + name);
        }
        // The mirror of the block above: a true statement is answered correctly with Yes, so its
        // text is "_right_true". The order of precedence is the same.
        if (Data->IsTrueOrFalse && Data->ShowPopupWhenCorrectAnswer) {
            std::string& field = question.IsTrue ? question.CorrectPopupDescriptionWhenYesSelected
                                                 : question.CorrectPopupDescriptionWhenNoSelected;
            const char* name = question.IsTrue ? "_right_true" : "_right_false";
            if (question.CustomCorrectText)
                field = Numbered(prefix, name, number);
            else if (Data->GenericPopupText)
                question.CorrectPopupDescriptionWhenYesSelected = question.CorrectPopupDescriptionWhenNoSelected = {};
            else
                field = Text(prefix + name);
        }
        if (Data->Type == YNType::Video) {
            // Requested before GetVideo, since the last cached video would call ShowScreen, and
            // its Dismiss, before a later request was made.
            auto loading = A::Popup();
            loading->IsLoadingPopup = true;
            loading->Request();
            // A cached video calls back at once, inside GetVideo.
            Sprout::RemoteAssetsController::GetVideo(question.VideoUrlRemote, [self, &question](const std::string& path) {
                // The question is captured by reference and lives in the level's data, so the
                // level is checked before anything is written. Questions must not be resized while
                // videos are loading, or the reference would dangle.
                auto level = std::static_pointer_cast<YNLevel>(self.lock());
                if (Engine::Guard::Refuses(!level, "A yes/no video arrived after its level was gone"))
                    return;
                question.VideoUrlLocal = path;
                if (++level->_videosLoaded == level->_videosToLoad)
                    level->ShowScreen();
            });
        }
    }
}

void YNLevel::ShowScreen()
{
    A::Popup()->Dismiss();
    if (Engine::Guard::Refuses(!_stateEventChannel, "The yes/no level was shown before it was loaded"))
        return;
    std::weak_ptr<Level> self = weak_from_this();
    ShowState<YNLevelState>(
        *_stateEventChannel, _animation,
        [this, self](YNLevelState& state) {
            // Set before Setup, so the level already hears answers when the first question is
            // prepared. Once the level is gone, an answer is ignored.
            state.OnAnswerSelected = [self](bool answer) {
                if (auto level = std::static_pointer_cast<YNLevel>(self.lock()))
                    level->OnAnswerSelected(answer);
            };
            SetNavitationTitle(*Data, state);
            state.Setup(Data, Module());
            if (Data->HasButtonsWithText)
                state.SetButtonsWithText(Text(Data->Prefix() + "_yes"), Text(Data->Prefix() + "_no"));
            else
                state.SetButtonsWithIcon();
        },
        [this, channel = _stateEventChannel](int points) {
            // The answers are stored before the move to the next level.
            SaveAnswers();
            SetNextLevel(*channel, points);
        });
}

// A Yes has no effect here. Skipping a level and showing the popup are separate settings, so a No
// can do either, both or neither.
void YNLevel::OnAnswerSelected(bool answer)
{
    if (answer)
        return;
    auto module = Module();
    if (Data->SkipNextLevelIfFalse && module)
        module->IncreaseProgression();
    if (Data->ShowPopupIfFalse)
        A::Popup()
            ->WithImage(Data->FalsePopupSprite, 0, 0)
            .WithTitle(Text(Data->Prefix() + "_no_popup_title"))
            .WithDescription(Text(Data->Prefix() + "_no_popup_description"))
            .WithBackButton()
            .Request();
}

// Keeps the order of the questions: Yes, No and an unanswered one become "1", "0" and "-1". The
// local list is moved into Answers last, after the stored array has been copied from it.
void YNLevel::SaveAnswers()
{
    std::vector<std::string> answers;
    for (const QuestionData& question : Data->Questions)
        answers.push_back(std::to_string(question.SelectedOption));
    SaveToModuleDocument(AnswersField(), Cloud::Value(Cloud::Array(answers.begin(), answers.end())));
    Answers = std::move(answers);
}

} // namespace Sprout::Levels::YNLevelSpace
