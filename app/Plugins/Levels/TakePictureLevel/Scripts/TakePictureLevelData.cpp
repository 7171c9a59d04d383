/*
 * Each call makes a new level that shares ownership of this data; shared_from_this needs the data
 * to be held by a shared_ptr already.
 */
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelData.h"

#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevel.h"

namespace Sprout::Levels::TakePictureLevelSpace {

std::shared_ptr<Sprout::Level> TakePictureLevelData::GetLevel()
{
    auto level = std::make_shared<TakePictureLevel>();
    level->Data = std::static_pointer_cast<TakePictureLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::TakePictureLevelSpace
