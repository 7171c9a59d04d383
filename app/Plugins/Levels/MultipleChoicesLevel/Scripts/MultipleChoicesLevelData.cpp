#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevel.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

std::shared_ptr<Sprout::Level> MultipleChoicesLevelData::GetLevel()
{
    auto level = std::make_shared<MultipleChoicesLevel>();
    level->Data = std::static_pointer_cast<MultipleChoicesLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
