/*
 * Passes picked glasses pictures and colours on to the student's choices by index and keeps
 * nothing itself, so GetColor answers with whatever the choices currently hold.
 */
#include "app/Plugins/Avatar/Scripts/Data/GlassesData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void GlassesData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetGlassesColor(index); }

Engine::Color32 GlassesData::GetColor(const AvatarChoices& choices) const { return choices.GetGlassesColor(); }

void GlassesData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetGlasses(index); }

} // namespace Sprout::Avatar
