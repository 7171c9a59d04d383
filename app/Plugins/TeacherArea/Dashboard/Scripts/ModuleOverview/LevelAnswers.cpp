/*
 * Turns the answers stored in a level into question, answer and judgement, one entry per question
 * and in question order. Of checks KeepsAnswers, then picks a reader by the concrete type of the
 * level. The readers walk the questions of the level's data, not the stored answers, so an answer
 * list that is short or empty gives Missing entries and not a shorter result. The level itself is
 * only read.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/LevelAnswers.h"

#include <set>

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevel.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevel.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevel.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Core/Text.h"

namespace Sprout::ModuleOverview {

namespace {

using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevel;
using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData;
using Levels::QuizLevelSpace::QuizLevel;
using Levels::YNLevelSpace::YNLevel;
using Levels::YNLevelSpace::YNType;

// "Question 2", for a question whose own text is a video or was left out.
std::string Numbered(std::size_t index)
{
    // The index counts from zero and the text from one, so index 1 is shown as 2.
    return Engine::Text::Format(Localization::GetString("question_number"), {Engine::Text::Arg(static_cast<int>(index + 1))});
}

QuestionAnswer Missing(std::string question)
{
    return {std::move(question), Localization::GetString("no_answer"), QuestionAnswer::Mark::Missing};
}

// A yes is stored as "1" and a no as "0"; any other text, or no entry at all for the question,
// counts as not answered.
std::vector<QuestionAnswer> YesNoAnswers(const YNLevel& level)
{
    const auto& data = *level.Data;
    // A level with captions of its own finds them under its prefix: with the prefix "p", the keys
    // are "p_yes" and "p_no".
    const std::string yes = data.HasButtonsWithText ? Localization::GetString(data.Prefix() + "_yes") : Localization::GetString("yes");
    const std::string no = data.HasButtonsWithText ? Localization::GetString(data.Prefix() + "_no") : Localization::GetString("no");
    std::vector<QuestionAnswer> answers;
    for (std::size_t i = 0; i < data.Questions.size(); ++i) {
        std::string question = data.Type == YNType::Image ? Localization::GetString(level.QuestionKey(i)) : Numbered(i);
        const std::string stored = i < level.Answers.size() ? level.Answers[i] : std::string();
        if (stored != "1" && stored != "0") {
            answers.push_back(Missing(std::move(question)));
            continue;
        }
        const bool saidYes = stored == "1";
        QuestionAnswer::Mark mark = QuestionAnswer::Mark::None;
        // The answer is right when it agrees with IsTrue, so a stored "0" on a question whose
        // IsTrue is false is Correct. Without IsTrueOrFalse the mark stays None, as there is
        // nothing to compare with.
        if (data.IsTrueOrFalse)
            mark = saidYes == data.Questions[i].IsTrue ? QuestionAnswer::Mark::Correct : QuestionAnswer::Mark::Incorrect;
        answers.push_back({std::move(question), saidYes ? yes : no, mark});
    }
    return answers;
}

std::vector<QuestionAnswer> QuizAnswers(const QuizLevel& level)
{
    std::vector<QuestionAnswer> answers;
    for (std::size_t i = 0; i < level.Data->Questions.size(); ++i) {
        std::string question = level.QuestionTitle(i);
        if (question.empty())
            question = Numbered(i);
        // An empty text is treated like an absent entry. A typed answer is not judged, so its mark
        // is None.
        if (i < level.Answers.size() && !level.Answers[i].empty())
            answers.push_back({std::move(question), level.Answers[i], QuestionAnswer::Mark::None});
        else
            answers.push_back(Missing(std::move(question)));
    }
    return answers;
}

std::vector<QuestionAnswer> ChoicesAnswers(const MultipleChoicesLevel& level)
{
    const auto& data = *level.Data;
    std::vector<QuestionAnswer> answers;
    for (std::size_t i = 0; i < data.Questions.size(); ++i) {
        const auto& question = data.Questions[i];
        std::string title = Localization::GetString(data.QuestionTitleKey(i));
        // A question with no stored entry gets an empty set and so takes the same path as one
        // where no row is ticked.
        const std::set<std::size_t> ticked =
            i < level.Answers.size() ? MultipleChoicesLevelData::ChosenRows(level.Answers[i], question.Choices.size()) : std::set<std::size_t>{};
        if (ticked.empty()) {
            answers.push_back(Missing(std::move(title)));
            continue;
        }
        std::string chosen;
        bool allRight = true;
        for (std::size_t row = 0; row < question.Choices.size(); ++row) {
            const bool isTicked = ticked.contains(row);
            if (isTicked)
                chosen += (chosen.empty() ? "" : "\n") + Localization::GetString(data.ChoiceKey(i, row));
            // Each row must agree with its tick, so a wrong row ticked and a right row left blank
            // both count against the answer. With rows 0 and 1 correct and only row 0 ticked, row
            // 1 compares false with true, and allRight stays false for the remaining rows.
            allRight = allRight && isTicked == (question.Choices[row].IsCorrect || data.AreAllChoicesCorrect);
        }
        QuestionAnswer::Mark mark = QuestionAnswer::Mark::None;
        if (data.ShowCorrection)
            mark = allRight ? QuestionAnswer::Mark::Correct : QuestionAnswer::Mark::Incorrect;
        answers.push_back({std::move(title), std::move(chosen), mark});
    }
    return answers;
}

} // namespace

// A level of a known type but without Data also gives false. The readers dereference Data
// unchecked and depend on this test.
bool LevelAnswers::KeepsAnswers(const Level& level)
{
    if (const auto* yesNo = dynamic_cast<const YNLevel*>(&level))
        return yesNo->Data != nullptr;
    if (const auto* quiz = dynamic_cast<const QuizLevel*>(&level))
        return quiz->Data != nullptr;
    if (const auto* choices = dynamic_cast<const MultipleChoicesLevel*>(&level))
        return choices->Data != nullptr;
    return false;
}

std::vector<QuestionAnswer> LevelAnswers::Of(const Level& level)
{
    if (!KeepsAnswers(level))
        return {};
    if (const auto* yesNo = dynamic_cast<const YNLevel*>(&level))
        return YesNoAnswers(*yesNo);
    if (const auto* choices = dynamic_cast<const MultipleChoicesLevel*>(&level))
        return ChoicesAnswers(*choices);
    // Only a QuizLevel can get here: KeepsAnswers accepts three types and the other two have
    // returned. Another type accepted there without a branch here would make this reference cast
    // throw std::bad_cast.
    return QuizAnswers(dynamic_cast<const QuizLevel&>(level));
}

} // namespace Sprout::ModuleOverview
