/*
 * Keeps the t-shirt's picture and colour apart in the student's choices: each pick changes one
 * index, and GetColor reads the colour that results.
 */
#include "app/Plugins/Avatar/Scripts/Data/TShirtData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void TShirtData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetTShirtColor(index); }

Engine::Color32 TShirtData::GetColor(const AvatarChoices& choices) const { return choices.GetTShirtColor(); }

void TShirtData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetTShirt(index); }

} // namespace Sprout::Avatar
