/*
 * Stores the picked necklace picture by index in the student's choices; it handles no colour.
 */
#include "app/Plugins/Avatar/Scripts/Data/NecklaceData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void NecklaceData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetNecklace(index); }

} // namespace Sprout::Avatar
