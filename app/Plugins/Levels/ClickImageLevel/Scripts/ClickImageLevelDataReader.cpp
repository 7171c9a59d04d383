#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::ClickImageLevelSpace {

std::shared_ptr<Sprout::LevelData> ClickImageLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::ClickImageLevelSpace
