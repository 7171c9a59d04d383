/*
 * Returns a new EndLevelData each time and leaves the content fields unread, as there are none to
 * take.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelDataReader.h"

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"

namespace Sprout::Levels::EndLevelSpace {

std::shared_ptr<Sprout::LevelData> EndLevelDataReader::Read(Sprout::ContentFields&)
{
    return std::make_shared<EndLevelData>();
}

} // namespace Sprout::Levels::EndLevelSpace
