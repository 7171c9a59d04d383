#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

std::shared_ptr<Sprout::LevelData> ReconstitutionLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
