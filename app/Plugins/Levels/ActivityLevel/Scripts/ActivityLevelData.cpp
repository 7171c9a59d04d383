/*
 * Makes a level that shares this data object, so the pictures and texts a load fills in are
 * written here; the object must already be owned by a shared pointer.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevel.h"

namespace Sprout::Levels::ActivityLevelSpace {

std::shared_ptr<Sprout::Level> ActivityLevelData::GetLevel()
{
    auto level = std::make_shared<ActivityLevel>();
    level->Data = std::static_pointer_cast<ActivityLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::ActivityLevelSpace
