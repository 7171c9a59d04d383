#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::MeditationLevelSpace {

std::shared_ptr<Sprout::LevelData> MeditationLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::MeditationLevelSpace
