/*
 * Makes a new level on each call that shares ownership of this data, which must therefore already
 * be held by a shared_ptr.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelData.h"

#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevel.h"

namespace Sprout::Levels::VoteLevelSpace {

std::shared_ptr<Sprout::Level> VoteLevelData::GetLevel()
{
    auto level = std::make_shared<VoteLevel>();
    level->Data = std::static_pointer_cast<VoteLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::VoteLevelSpace
