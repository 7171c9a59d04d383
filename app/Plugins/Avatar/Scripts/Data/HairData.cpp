/*
 * Writes the hair's picture index and colour index into the student's choices through separate
 * setters, and resolves the current hair colour from those same choices.
 */
#include "app/Plugins/Avatar/Scripts/Data/HairData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void HairData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetHairColor(index); }

Engine::Color32 HairData::GetColor(const AvatarChoices& choices) const { return choices.GetHairColor(); }

void HairData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetHair(index); }

} // namespace Sprout::Avatar
