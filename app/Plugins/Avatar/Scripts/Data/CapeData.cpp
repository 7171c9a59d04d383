/*
 * Passes picture and colour picks for the cape on to the given choices and reads the current
 * colour back from them, keeping nothing itself.
 */
#include "app/Plugins/Avatar/Scripts/Data/CapeData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void CapeData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetCapeColor(index); }

Engine::Color32 CapeData::GetColor(const AvatarChoices& choices) const { return choices.GetCapeColor(); }

void CapeData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetCape(index); }

} // namespace Sprout::Avatar
