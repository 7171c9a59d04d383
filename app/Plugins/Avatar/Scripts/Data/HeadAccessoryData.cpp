/*
 * Forwards picked head accessory pictures and colours to the student's choices as indices, while
 * the colour shown is read from the choices at each call rather than stored here.
 */
#include "app/Plugins/Avatar/Scripts/Data/HeadAccessoryData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void HeadAccessoryData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetHeadAccessoryColor(index); }

Engine::Color32 HeadAccessoryData::GetColor(const AvatarChoices& choices) const { return choices.GetHeadAccessoryColor(); }

void HeadAccessoryData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetHeadAccessory(index); }

} // namespace Sprout::Avatar
