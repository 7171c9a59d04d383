#pragma once

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"

namespace Sprout::Avatar {

// The avatar part for the barrettes' picture, never tinted.
class BarretesData final : public ChoiceData {
public:
    void UpdateChoice(AvatarChoices& choices, int index) const override;
};

} // namespace Sprout::Avatar
