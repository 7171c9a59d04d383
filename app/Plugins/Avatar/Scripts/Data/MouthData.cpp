/*
 * Writes a mouth pick into the student's choices, picture and colour each through its own setter,
 * and reads the current mouth colour back from there.
 */
#include "app/Plugins/Avatar/Scripts/Data/MouthData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void MouthData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetMouthColor(index); }

Engine::Color32 MouthData::GetColor(const AvatarChoices& choices) const { return choices.GetMouthColor(); }

void MouthData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetMouth(index); }

} // namespace Sprout::Avatar
