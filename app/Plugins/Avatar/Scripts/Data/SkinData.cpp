/*
 * Stores and reads the skin colour in the student's choices; a picture pick stays with the base
 * class.
 */
#include "app/Plugins/Avatar/Scripts/Data/SkinData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void SkinData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetSkinColor(index); }

Engine::Color32 SkinData::GetColor(const AvatarChoices& choices) const { return choices.GetSkinColor(); }

} // namespace Sprout::Avatar
