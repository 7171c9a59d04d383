/*
 * Creates quiz levels that share this data, and picks the text key of each question's title.
 */
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"

#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevel.h"

namespace Sprout::Levels::QuizLevelSpace {

std::shared_ptr<Sprout::Level> QuizLevelData::GetLevel()
{
    auto level = std::make_shared<QuizLevel>();
    level->Data = std::static_pointer_cast<QuizLevelData>(shared_from_this());
    return level;
}

std::string QuizLevelData::QuestionTitleKey(std::size_t index) const
{
    // An index past the last question throws std::out_of_range.
    const QuestionData& question = Questions.at(index);
    if (!question.HasTitle)
        return {};
    if (question.IsTitleCustom)
        return question.TitleKey;
    // With prefix "p", a single question gives "p_question"; with two, index 1 gives
    // "p_question2".
    return Prefix() + "_question" + (Questions.size() > 1 ? std::to_string(index + 1) : std::string());
}

} // namespace Sprout::Levels::QuizLevelSpace
