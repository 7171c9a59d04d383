/*
 * Makes the level that plays this data and shares the pointer instead of copying; shared_from_this
 * needs a shared_ptr to own the data already.
 */
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelData.h"

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevel.h"

namespace Sprout::Levels::ClickImageLevelSpace {

std::shared_ptr<Sprout::Level> ClickImageLevelData::GetLevel()
{
    auto level = std::make_shared<ClickImageLevel>();
    level->Data = std::static_pointer_cast<ClickImageLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::ClickImageLevelSpace
