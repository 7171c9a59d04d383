/*
 * Makes a new level on every call and gives it shared ownership of this data, which must therefore
 * itself be held by a shared pointer.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelData.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevel.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

std::shared_ptr<Sprout::Level> DragAndDropLevelData::GetLevel()
{
    auto level = std::make_shared<DragAndDropLevel>();
    level->Data = std::static_pointer_cast<DragAndDropLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
