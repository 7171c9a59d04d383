/*
 * Passes a picked picture index on to the choices; colour calls fall to the base class's empty
 * versions.
 */
#include "app/Plugins/Avatar/Scripts/Data/BarretesData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void BarretesData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetBarretes(index); }

} // namespace Sprout::Avatar
