/*
 * Makes a playable level that shares ownership of this data, which must itself already be held by
 * a shared_ptr.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelData.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevel.h"

namespace Sprout::Levels::MazeLevelSpace {

std::shared_ptr<Sprout::Level> MazeLevelData::GetLevel()
{
    auto level = std::make_shared<MazeLevel>();
    level->Data = std::static_pointer_cast<MazeLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::MazeLevelSpace
