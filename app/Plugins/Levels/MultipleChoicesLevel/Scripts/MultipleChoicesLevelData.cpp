#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevel.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

std::shared_ptr<Sprout::Level> MultipleChoicesLevelData::GetLevel()
{
    auto level = std::make_shared<MultipleChoicesLevel>();
    level->Data = std::static_pointer_cast<MultipleChoicesLevelData>(shared_from_this());
    return level;
}

namespace {
// "_question" + the number, for a level of several questions.
std::string QuestionPart(std::size_t count, std::size_t question)
{
    return count > 1 ? "_question" + std::to_string(question + 1) : std::string();
}
} // namespace

std::string MultipleChoicesLevelData::QuestionTitleKey(std::size_t question) const
{
    return Prefix() + QuestionPart(Questions.size(), question) + "_title";
}

std::string MultipleChoicesLevelData::ChoiceKey(std::size_t question, std::size_t choice) const
{
    return Prefix() + QuestionPart(Questions.size(), question) + "_choice" + std::to_string(choice + 1);
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
