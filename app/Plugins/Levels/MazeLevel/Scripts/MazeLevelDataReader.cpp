#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::MazeLevelSpace {

std::shared_ptr<Sprout::LevelData> MazeLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::MazeLevelSpace
