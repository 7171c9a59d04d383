#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"

#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevel.h"

namespace Sprout::Levels::QuizLevelSpace {

std::shared_ptr<Sprout::Level> QuizLevelData::GetLevel()
{
    auto level = std::make_shared<QuizLevel>();
    level->Data = std::static_pointer_cast<QuizLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::QuizLevelSpace
