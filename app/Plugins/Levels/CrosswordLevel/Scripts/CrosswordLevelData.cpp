/*
 * Creates the level that plays this data; shared_from_this requires the data to be owned by a
 * shared_ptr already, as the reader's make_shared ensures.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelData.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevel.h"

namespace Sprout::Levels::CrosswordLevelSpace {

std::shared_ptr<Sprout::Level> CrosswordLevelData::GetLevel()
{
    auto level = std::make_shared<CrosswordLevel>();
    level->Data = std::static_pointer_cast<CrosswordLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::CrosswordLevelSpace
