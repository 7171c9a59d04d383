/*
 * Makes a new level that shares this data; the data must already be owned by a shared_ptr, as
 * shared_from_this requires.
 */
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"

#include "app/Plugins/Levels/YNLevel/Scripts/YNLevel.h"

namespace Sprout::Levels::YNLevelSpace {

std::shared_ptr<Sprout::Level> YNLevelData::GetLevel()
{
    auto level = std::make_shared<YNLevel>();
    level->Data = std::static_pointer_cast<YNLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::YNLevelSpace
