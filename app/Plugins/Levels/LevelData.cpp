/*
 * Builds a level's stored prefix; Number must be set first, since a later change leaves it stale.
 */
#include "app/Plugins/Levels/LevelData.h"

#include "app/Plugins/Programmes/Scripts/BasicData.h"

namespace Sprout {

std::string LevelData::NumberFormatted() const { return BasicData::Formatted(Number); }

void LevelData::UpdatePrefix(const std::string& parentPrefix) { _prefix = parentPrefix + "_L" + NumberFormatted(); }

} // namespace Sprout
