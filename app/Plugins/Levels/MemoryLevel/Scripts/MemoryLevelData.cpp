/*
 * Makes a playable level that shares ownership of this data, which must therefore already be held
 * by a shared_ptr itself.
 */
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelData.h"

#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevel.h"

namespace Sprout::Levels::MemoryLevelSpace {

std::shared_ptr<Sprout::Level> MemoryLevelData::GetLevel()
{
    auto level = std::make_shared<MemoryLevel>();
    level->Data = std::static_pointer_cast<MemoryLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::MemoryLevelSpace
