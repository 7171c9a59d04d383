/*
 * Supplies do-nothing defaults, so a part overrides only what it supports; GetColor then returns a
 * default-constructed colour.
 */
#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"

namespace Sprout::Avatar {

void ChoiceData::UpdateColor(AvatarChoices&, int) const {}

Engine::Color32 ChoiceData::GetColor(const AvatarChoices&) const { return Engine::Color32{}; }

void ChoiceData::UpdateChoice(AvatarChoices&, int) const {}

} // namespace Sprout::Avatar
