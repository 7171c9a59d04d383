#include "app/Plugins/Levels/PointsPopup.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Text.h"

namespace Sprout {

void PointsPopup::Request(int points, std::function<void()> onContinued)
{
    A::Popup()
        ->WithDropsAnimation(false)
        .WithDescription(Engine::Text::Format(Localization::GetString("points_gained"), {Engine::Text::Arg(points)}))
        .WithContinueButton([onContinued = std::move(onContinued)] {
            A::Popup()->Dismiss();
            if (onContinued)
                onContinued();
        })
        .Request();
}

} // namespace Sprout
