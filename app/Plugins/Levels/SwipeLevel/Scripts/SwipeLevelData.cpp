/*
 * Each call makes a new level that shares ownership of this data, which must itself already be
 * held by a shared_ptr.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelData.h"

#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevel.h"

namespace Sprout::Levels::SwipeLevelSpace {

std::shared_ptr<Sprout::Level> SwipeLevelData::GetLevel()
{
    auto level = std::make_shared<SwipeLevel>();
    level->Data = std::static_pointer_cast<SwipeLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::SwipeLevelSpace
