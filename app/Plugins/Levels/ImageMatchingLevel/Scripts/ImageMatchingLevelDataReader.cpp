#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

std::shared_ptr<Sprout::LevelData> ImageMatchingLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
