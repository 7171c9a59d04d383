#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::MemoryLevelSpace {

std::shared_ptr<Sprout::LevelData> MemoryLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::MemoryLevelSpace
