/*
 * Stores the picked picture index as the face details but sends the colour index to the eyes, so
 * this part's swatches recolour the eyes, and GetColor reads that same eye colour.
 */
#include "app/Plugins/Avatar/Scripts/Data/FaceDetailsData.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout::Avatar {

void FaceDetailsData::UpdateColor(AvatarChoices& choices, int index) const { choices.SetEyesColor(index); }

Engine::Color32 FaceDetailsData::GetColor(const AvatarChoices& choices) const { return choices.GetEyesColor(); }

void FaceDetailsData::UpdateChoice(AvatarChoices& choices, int index) const { choices.SetFaceDetails(index); }

} // namespace Sprout::Avatar
