#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::FindSetLevelSpace {

std::shared_ptr<Sprout::LevelData> FindSetLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::FindSetLevelSpace
