#pragma once

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"

namespace Sprout::Avatar {

// The avatar part for the body's colour; skin has no picture of its own.
class SkinData final : public ChoiceData {
public:
    void UpdateColor(AvatarChoices& choices, int index) const override;
    Engine::Color32 GetColor(const AvatarChoices& choices) const override;
};

} // namespace Sprout::Avatar
