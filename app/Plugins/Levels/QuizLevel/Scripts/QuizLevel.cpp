/*
 * Runs a level of typed answers, from localising the questions to saving what was typed. Load
 * fills the screen and leaves it two callbacks: one receives the answers, saves them and adds to
 * the teacher score, the other receives the points and ends the level, with or without a popup.
 * Answers is the local copy of the module document's field; UpdateCloudData refills it and Reset
 * clears both.
 */
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevel.h"

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::QuizLevelSpace {

std::shared_ptr<Sprout::LevelData> QuizLevel::GetLevelData() const { return Data; }

std::string QuizLevel::AnswersField() const { return "level" + Data->NumberFormatted() + "_answers"; }

std::string QuizLevel::QuestionTitle(std::size_t index) const
{
    const std::string key = Data->QuestionTitleKey(index);
    // An empty key means a question without a title, so no text is looked up for it.
    return key.empty() ? std::string() : Sprout::Localization::GetString(key);
}

void QuizLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The quiz level has no data"))
        return;
    // The screen and the popup keep callbacks that may run after the level is gone; locking a weak
    // pointer turns such a late call into nothing.
    std::weak_ptr<Level> self = weak_from_this();
    ShowState<QuizLevelState>(
        stateEventChannel, animation,
        [this, self](QuizLevelState& state) {
            using Sprout::Localization;
            SetNavitationTitle(*Data, state);
            const std::string& prefix = Data->Prefix();
            const bool several = Data->Questions.size() > 1;
            std::vector<std::pair<std::string, std::string>> questions;
            for (std::size_t index = 0; index < Data->Questions.size(); ++index) {
                // Placeholders are numbered like titles: with prefix "p", a single question uses
                // "p_placeholder" and two use "p_placeholder1" and "p_placeholder2".
                const std::string suffix = several ? std::to_string(index + 1) : std::string();
                std::string placeholder;
                if (Data->Questions[index].HasPlaceholder)
                    placeholder = Localization::GetString(prefix + "_placeholder" + suffix);
                // An empty title or placeholder stands for a question that has none; the pair is
                // still added, so answers keep the order of the questions.
                questions.emplace_back(QuestionTitle(index), std::move(placeholder));
            }
            state.SetInitialQuestions(questions);
            state.SetImage(PictureOf(Data->ImageType, Data->Sprite));
            if (state._view)
                state._view->SetImageScale(Data->SpriteScale);
            state.OnQuestionsAnswered = [self](const std::vector<std::string>& answers) {
                if (auto level = std::static_pointer_cast<QuizLevel>(self.lock()))
                    level->OnQuestionsAnswered(answers);
            };
        },
        [this, channel = &stateEventChannel](int points) { OnCompleted(*channel, points); });
}

void QuizLevel::OnQuestionsAnswered(const std::vector<std::string>& answers)
{
    // The local copy is set before the module is looked up, so it holds the answers even when they
    // cannot be saved.
    Answers = answers;
    auto module = Module();
    if (Engine::Guard::Refuses(!module, "The quiz level has no module to save its answers in"))
        return;
    Cloud::Array stored(answers.begin(), answers.end());
    Sprout::CloudSaver::SaveToModuleDocument(*module, AnswersField(), Cloud::Value(std::move(stored)));
    // The teacher score gets the number of answers, 2 for two questions, whatever was typed; the
    // points passed to OnCompleted are separate.
    module->AddTeacherScore(static_cast<int>(answers.size()));
}

void QuizLevel::OnCompleted(Sprout::StateEventChannel& stateEventChannel, int points)
{
    auto module = Module();
    // Either condition skips the popup: the module shows points at the end of its levels, or the
    // level's own data blocks it. Otherwise the next level waits for the popup's continue button.
    if ((module && module->Data && module->Data->ShowPointEndOfLevel) || Data->BlockRewardPopup) {
        SetNextLevel(stateEventChannel, points);
        return;
    }
    std::weak_ptr<Level> self = weak_from_this();
    A::Popup()
        ->WithDropsAnimation(false)
        .WithTitle(Engine::Text::Format(Sprout::Localization::GetString(Data->Prefix() + "_points"), {Engine::Text::Arg(points)}))
        .WithContinueButton([self, channel = &stateEventChannel, points] {
            // The popup is dismissed whether or not the level still exists; only the move to the
            // next level needs it.
            A::Popup()->Dismiss();
            if (auto level = std::static_pointer_cast<QuizLevel>(self.lock()))
                level->SetNextLevel(*channel, points);
        })
        .Request();
}

void QuizLevel::Reset()
{
    // Both copies go, since a stored one left behind would return with the next UpdateCloudData.
    Answers.clear();
    if (auto module = Module())
        Sprout::CloudSaver::RemoveFromModuleDocument(*module, AnswersField());
}

void QuizLevel::UpdateCloudData(const Sprout::DatabaseConverter& converter)
{
    Answers = converter.GetList<std::string>(AnswersField());
}

} // namespace Sprout::Levels::QuizLevelSpace
