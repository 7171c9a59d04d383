#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelDataReader.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

std::shared_ptr<Sprout::LevelData> DragAndDropLevelDataReader::Read(Sprout::ContentFields& fields)
{
    return Sprout::LevelDataReader::NotPlayableYet(fields);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
