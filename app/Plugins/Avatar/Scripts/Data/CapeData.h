#pragma once

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"

namespace Sprout::Avatar {

// The avatar part for the cape's picture and colour.
class CapeData final : public ChoiceData {
public:
    void UpdateColor(AvatarChoices& choices, int index) const override;
    Engine::Color32 GetColor(const AvatarChoices& choices) const override;
    void UpdateChoice(AvatarChoices& choices, int index) const override;
};

} // namespace Sprout::Avatar
