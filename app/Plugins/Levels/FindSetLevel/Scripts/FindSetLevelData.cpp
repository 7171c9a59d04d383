/*
 * Makes a new level at each call and gives it a share of this data, which must itself be held by a
 * shared_ptr.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelData.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevel.h"

namespace Sprout::Levels::FindSetLevelSpace {

std::shared_ptr<Sprout::Level> FindSetLevelData::GetLevel()
{
    auto level = std::make_shared<FindSetLevel>();
    level->Data = std::static_pointer_cast<FindSetLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::FindSetLevelSpace
