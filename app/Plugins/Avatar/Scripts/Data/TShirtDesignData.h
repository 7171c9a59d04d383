#pragma once

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"

namespace Sprout::Avatar {

// The avatar part for the picture printed on the t-shirt; its colours are the t-shirt's, and the
// print itself is never tinted.
class TShirtDesignData final : public ChoiceData {
public:
    void UpdateColor(AvatarChoices& choices, int index) const override;
    void UpdateChoice(AvatarChoices& choices, int index) const override;
};

} // namespace Sprout::Avatar
