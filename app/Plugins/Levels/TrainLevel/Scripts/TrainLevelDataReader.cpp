#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::TrainLevelSpace {

std::shared_ptr<Sprout::LevelData> TrainLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::TrainLevelSpace
