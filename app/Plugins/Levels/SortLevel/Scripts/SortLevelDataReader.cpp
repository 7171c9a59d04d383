#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::SortLevelSpace {

std::shared_ptr<Sprout::LevelData> SortLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::SortLevelSpace
