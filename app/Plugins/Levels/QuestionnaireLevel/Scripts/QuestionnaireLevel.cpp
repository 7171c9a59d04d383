/*
 * Runs a level of multiple-choice questions and keeps the chosen options in the module document.
 * Load opens the screen and hands it the data with the earlier choices. When the page completes,
 * the choices are taken from the screen's controller, written out as text, and only then does the
 * next level start. UpdateCloudData goes the other way, passing each stored text through
 * ReadAnswer, so selectedOptionList holds -1 for whatever cannot be used.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevel.h"

#include <charconv>

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelState.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "cloud/Database/Value.h"
#include "engine/Core/Log.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

std::shared_ptr<Sprout::LevelData> QuestionnaireLevel::GetLevelData() const { return Data; }

std::string QuestionnaireLevel::AnswersField() const { return "level" + Data->NumberFormatted(); }

void QuestionnaireLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The questionnaire level has no data"))
        return;
    ShowState<QuestionnaireLevelState>(
        stateEventChannel, animation,
        [this](QuestionnaireLevelState& state) {
            _levelState = &state;
            // The keys depend on how many questions there are, so they are filled in here, before
            // Setup passes Data on to the page.
            for (std::size_t i = 0; i < Data->Questions.size(); ++i)
                Data->Questions[i].QuestionKey = Data->QuestionKey(i);
            state.Setup(Data, selectedOptionList);
            state.SetNavigationTitleKey(*Data, true);
        },
        [this, channel = &stateEventChannel](int points) {
            // Saving reads the choices from the live screen through _levelState, so it comes
            // before the move to the next level.
            SaveToDatabase();
            SetNextLevel(*channel, points);
        });
}

void QuestionnaireLevel::UpdateCloudData(const Sprout::DatabaseConverter& converter)
{
    // AnswersField and ReadAnswer both dereference Data; without it the list stays as it was.
    if (!Data)
        return;
    selectedOptionList.clear();
    const std::vector<std::string> stored = converter.GetList<std::string>(AnswersField());
    // A bad answer still adds its -1, so position i keeps standing for question i.
    for (std::size_t i = 0; i < stored.size(); ++i)
        selectedOptionList.push_back(ReadAnswer(stored[i], i));
}

int QuestionnaireLevel::ReadAnswer(const std::string& stored, std::size_t question) const
{
    int option = -1;
    const char* end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data(), end, option);
    // The whole text must be a number: "2" passes, while "2x" stops early and "" does not parse.
    // With an OptionCount of 3, "2" is then accepted and "3" becomes -1 with a warning.
    const bool whole = error == std::errc() && stop == end && !stored.empty();
    // Answers past the questions (content that lost questions) are kept as they are: nothing reads them.
    const bool known = question >= Data->Questions.size() || option < Data->Questions[question].OptionCount;
    if (whole && option >= -1 && known)
        return option;
    auto module = Module();
    Engine::Log::Warning("The questionnaire " + Data->Prefix() + " of module " + (module ? module->NameKey() : std::string("?")) +
                         " has a stored answer \"" + stored + "\" for question " + std::to_string(question + 1) +
                         " that is none of its options: it is taken as unanswered");
    return -1;
}

void QuestionnaireLevel::SaveToDatabase()
{
    Engine::Log::Info("questionnaire SaveToDatabase");
    if (Engine::Guard::Refuses(!_levelState || !_levelState->GetGameController(), "The questionnaire's screen is gone before its answers were saved"))
        return;
    selectedOptionList = _levelState->GetGameController()->SelectedOptions();
    // Options go out as text because UpdateCloudData reads a list of strings; an unanswered -1 is
    // stored as "-1" and comes back without a warning.
    Cloud::Array answers;
    for (int option : selectedOptionList)
        answers.emplace_back(std::to_string(option));
    SaveToModuleDocument(AnswersField(), Cloud::Value(std::move(answers)));
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
