#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::ChallengeLevelSpace {

std::shared_ptr<Sprout::LevelData> ChallengeLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::ChallengeLevelSpace
