/*
 * Runs a multiple-choice level from loading to saved answers. Load resets the counters and
 * SetupQuestions fills each question's picture, text keys and row texts, then asks for the videos.
 * OnItemLoaded counts the questions that are ready, and the last one opens the screen through
 * ShowScreen. When the screen reports its points, the ticked rows are written to the module
 * document and the next level is started. Data is shared with the screen, so the ticks are read
 * back from the same objects that were set up here.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevel.h"

#include <algorithm>

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "cloud/Database/Value.h"
#include "engine/Core/Log.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

namespace {

// The question's own feedback key when it has a text, else the generic one.
std::string FeedbackKey(const std::string& base, const std::string& generic)
{
    // For base "p_question2" and generic "answers_missed" this looks for
    // "p_question2_answers_missed" and falls back to "answers_missed".
    const std::string own = base + "_" + generic;
    return Sprout::Localization::DoesExist(own) ? own : generic;
}

// The ticked rows' indexes, ascending, joined by ",".
std::string AnswerOf(const QuestionData& question)
{
    // Rows 0 and 2 ticked give "0,2", the form ChosenRows parses. With nothing ticked the text
    // stays empty.
    std::string answer;
    for (std::size_t i = 0; i < question.Choices.size(); ++i) {
        if (!question.Choices[i].IsSelected)
            continue;
        if (!answer.empty())
            answer += ",";
        answer += std::to_string(i);
    }
    return answer;
}

} // namespace

std::shared_ptr<Sprout::LevelData> MultipleChoicesLevel::GetLevelData() const { return Data; }

std::string MultipleChoicesLevel::AnswersField() const { return "level" + Data->NumberFormatted(); }

void MultipleChoicesLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The multiple-choice level has no data"))
        return;
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    // The same level object can be loaded again, so the count starts over; otherwise it would pass
    // the target without ever equalling it.
    _loaded = false;
    _videosLoaded = 0;
    SetupQuestions();
}

void MultipleChoicesLevel::SetupQuestions()
{
    Engine::Log::Info("SetupQuestions");
    // Only videos are waited for. A level of pictures asks for no loading popup, which would take
    // the place of a popup the level before has just opened (the No popup of a yes/no level).
    _waitsForVideos = std::any_of(Data->Questions.begin(), Data->Questions.end(), [](const QuestionData& question) { return question.HasVideo; });
    if (_waitsForVideos)
        A::Popup()->WithLoading().Request();
    // Counts questions, not videos: those without a video report themselves ready at once in the
    // second loop.
    _videosToLoad = static_cast<int>(Data->Questions.size());
    const std::string& prefix = Data->Prefix();
    const bool several = Data->Questions.size() > 1;
    std::weak_ptr<Level> self = weak_from_this();
    int number = 0;
    for (QuestionData& question : Data->Questions) {
        ++number;
        question.Sprite = PictureOf(question.ImageType, question.Sprite);
        // Must follow the same numbering as QuestionTitleKey and ChoiceKey: with three questions
        // the second has base prefix + "_question2", while a lone question uses the bare prefix.
        const std::string base = several ? prefix + "_question" + std::to_string(number) : prefix;
        question.QuestionKey = Data->QuestionTitleKey(static_cast<std::size_t>(number - 1));
        // Explanation and feedback are stored as keys, whereas the row texts below are already
        // looked up in the current language.
        if (question.HasCustomExplanation)
            question.ExplanationText = base + "_explanation";
        question.PositivePopupFeedback = FeedbackKey(base, "answers_all_correct");
        question.NegativePopupFeedback = FeedbackKey(base, "answers_all_incorrect");
        question.MissedPopupFeedback = FeedbackKey(base, "answers_missed");
        for (std::size_t row = 0; row < question.Choices.size(); ++row)
            question.Choices[row].Text =
                Sprout::Localization::GetString(Data->ChoiceKey(static_cast<std::size_t>(number - 1), row));
    }
    // Counted after every question is set up: a cached video calls back at once, inside GetVideo.
    for (QuestionData& question : Data->Questions) {
        if (!question.HasVideo) {
            OnItemLoaded();
            continue;
        }
        // The callback holds the level weakly, so a slow download does not keep it alive. The
        // question is captured by reference, so Questions must not grow or shrink while videos are
        // awaited.
        Sprout::RemoteAssetsController::GetVideo(question.VideoName, [self, &question](const std::string& path) {
            auto level = std::static_pointer_cast<MultipleChoicesLevel>(self.lock());
            if (Engine::Guard::Refuses(!level, "A multiple-choice video arrived after its level was gone"))
                return;
            question.VideoUrlLocal = path;
            level->OnItemLoaded();
        });
    }
}

void MultipleChoicesLevel::OnItemLoaded()
{
    // With three questions and one video, two calls come straight from the loop and the third when
    // the video arrives, and that one shows the screen. With no videos the screen opens before
    // Load returns.
    if (++_videosLoaded == _videosToLoad && !_loaded)
        ShowScreen();
}

void MultipleChoicesLevel::ShowScreen()
{
    Engine::Log::Info("SetState");
    _loaded = true;
    // Dismissed only if this level asked for the loading popup, so a popup left by the level
    // before stays up.
    if (_waitsForVideos)
        A::Popup()->Dismiss();
    if (Engine::Guard::Refuses(!_stateEventChannel, "The multiple-choice level was shown before it was loaded"))
        return;
    ShowState<MultipleChoicesLevelState>(
        *_stateEventChannel, _animation, [this](MultipleChoicesLevelState& state) { state.Setup(Data, Module()); },
        [this, channel = _stateEventChannel](int points) {
            // The answers are saved before moving on. The channel is captured by value, so the
            // next level goes to the channel this screen was opened with.
            SaveAnswers();
            SetNextLevel(*channel, points);
        });
}

void MultipleChoicesLevel::SaveAnswers() const
{
    Cloud::Array answers;
    // One entry per question in question order, even for an empty answer, so an entry's position
    // always identifies its question.
    for (const QuestionData& question : Data->Questions)
        answers.emplace_back(AnswerOf(question));
    SaveToModuleDocument(AnswersField(), Cloud::Value(std::move(answers)));
}

void MultipleChoicesLevel::UpdateCloudData(const Sprout::DatabaseConverter& converter)
{
    Answers = converter.GetList<std::string>(AnswersField());
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
