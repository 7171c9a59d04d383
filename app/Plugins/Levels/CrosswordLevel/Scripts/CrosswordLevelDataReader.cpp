#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::CrosswordLevelSpace {

std::shared_ptr<Sprout::LevelData> CrosswordLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::CrosswordLevelSpace
