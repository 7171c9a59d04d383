/*
 * Returns a new default TakePictureLevelData; the fields parameter is unnamed because nothing is
 * read from it.
 */
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelDataReader.h"

#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelData.h"

namespace Sprout::Levels::TakePictureLevelSpace {

std::shared_ptr<Sprout::LevelData> TakePictureLevelDataReader::Read(Sprout::ContentFields&)
{
    return std::make_shared<TakePictureLevelData>();
}

} // namespace Sprout::Levels::TakePictureLevelSpace
