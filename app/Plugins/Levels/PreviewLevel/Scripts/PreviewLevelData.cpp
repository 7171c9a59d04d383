/*
 * Makes the level that runs this data and shares ownership of the data with it, so the data lives
 * at least as long as the level.
 */
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"

#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevel.h"

namespace Sprout::Levels::PreviewLevelSpace {

std::shared_ptr<Sprout::Level> PreviewLevelData::GetLevel()
{
    auto level = std::make_shared<PreviewLevel>();
    // The data must already be held by a shared_ptr, or shared_from_this throws.
    level->Data = std::static_pointer_cast<PreviewLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::PreviewLevelSpace
