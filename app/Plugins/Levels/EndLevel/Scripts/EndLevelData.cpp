/*
 * Makes the End level that plays this data and gives it shared ownership; shared_from_this needs
 * the data to be held by a shared_ptr already.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevel.h"

namespace Sprout::Levels::EndLevelSpace {

std::shared_ptr<Sprout::Level> EndLevelData::GetLevel()
{
    auto level = std::make_shared<EndLevel>();
    level->Data = std::static_pointer_cast<EndLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::EndLevelSpace
