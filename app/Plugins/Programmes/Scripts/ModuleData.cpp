/*
 * Tells whether a module holds a level of one exact dynamic type, passing over null entries.
 */
#include "app/Plugins/Programmes/Scripts/ModuleData.h"

#include <algorithm>

namespace Sprout {

bool ModuleData::HasLevel(const std::type_info& type) const
{
    return std::any_of(LevelsData.begin(), LevelsData.end(),
                       [&](const std::shared_ptr<LevelData>& level) { return level && typeid(*level) == type; });
}

} // namespace Sprout
