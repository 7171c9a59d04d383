/*
 * Stores the print's index, but sends colour picks to the t-shirt's own colour; GetColor stays the
 * base's.
 */
#include "app/Plugins/Avatar/Scripts/Data/TShirtDesignData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void TShirtDesignData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetTShirtColor(index); }

void TShirtDesignData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetTShirtDesign(index); }

} // namespace Sprout::Avatar
