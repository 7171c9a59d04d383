/*
 * Creates levels that share this data, and derives the text keys of questions and options from the
 * level's prefix.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"

#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevel.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

std::shared_ptr<Sprout::Level> QuestionnaireLevelData::GetLevel()
{
    auto level = std::make_shared<QuestionnaireLevel>();
    // shared_from_this needs this object to be owned by a shared_ptr already.
    level->Data = std::static_pointer_cast<QuestionnaireLevelData>(shared_from_this());
    return level;
}

std::string QuestionnaireLevelData::QuestionKey(std::size_t question) const
{
    if (Questions.size() < 2)
        return Prefix();
    // With prefix "p" and three questions, index 1 gives "p_question2", and option 0 of it
    // "p_question2_option1".
    return Prefix() + "_question" + std::to_string(question + 1);
}

std::string QuestionnaireLevelData::OptionKey(const std::string& questionKey, std::size_t option)
{
    return questionKey + "_option" + std::to_string(option + 1);
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
