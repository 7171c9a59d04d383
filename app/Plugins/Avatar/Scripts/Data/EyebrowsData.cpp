/*
 * Routes the designer's eyebrow picks into the student's choices: a colour index and a picture
 * index go to separate setters, and the current colour is read back from there.
 */
#include "app/Plugins/Avatar/Scripts/Data/EyebrowsData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void EyebrowsData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetEyebrowsColor(index); }

Engine::Color32 EyebrowsData::GetColor(const AvatarChoices& choices) const { return choices.GetEyebrowsColor(); }

void EyebrowsData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetEyebrows(index); }

} // namespace Sprout::Avatar
