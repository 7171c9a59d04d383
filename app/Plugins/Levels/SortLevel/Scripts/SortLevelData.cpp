/*
 * Makes a new level at each call, sharing this data object with it; shared_from_this needs the
 * data to be held by a shared_ptr already.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelData.h"

#include "app/Plugins/Levels/SortLevel/Scripts/SortLevel.h"

namespace Sprout::Levels::SortLevelSpace {

std::shared_ptr<Sprout::Level> SortLevelData::GetLevel()
{
    auto level = std::make_shared<SortLevel>();
    level->Data = std::static_pointer_cast<SortLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::SortLevelSpace
