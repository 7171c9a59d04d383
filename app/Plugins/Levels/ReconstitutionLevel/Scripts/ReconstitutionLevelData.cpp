/*
 * Makes a playable level from its data. The level shares ownership, so this object must itself be
 * held by a shared pointer.
 */
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelData.h"

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevel.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

std::shared_ptr<Sprout::Level> ReconstitutionLevelData::GetLevel()
{
    auto level = std::make_shared<ReconstitutionLevel>();
    level->Data = std::static_pointer_cast<ReconstitutionLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
