/*
 * Makes a playable level from image matching data. The cast hands the level shared ownership of
 * this object, so the data must already be held by a shared_ptr.
 */
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelData.h"

#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevel.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

std::shared_ptr<Sprout::Level> ImageMatchingLevelData::GetLevel()
{
    auto level = std::make_shared<ImageMatchingLevel>();
    level->Data = std::static_pointer_cast<ImageMatchingLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
