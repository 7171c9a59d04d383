/*
 * Shows a popup with a level's points, choosing between the game's own text and a fallback.
 */
#include "app/Plugins/Levels/PointsPopup.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Text.h"

namespace Sprout {

void PointsPopup::Request(int points, std::function<void()> onContinued) { Request("", "points_gained", points, std::move(onContinued)); }

void PointsPopup::Request(const std::string& prefix, const std::string& fallbackKey, int points, std::function<void()> onContinued)
{
    const std::string own = prefix + "_points";
    // An empty prefix, as the short overload passes, goes straight to the fallback instead of
    // looking up "_points".
    const std::string key = !prefix.empty() && Localization::DoesExist(own) ? own : fallbackKey;
    A::Popup()
        ->WithDropsAnimation(false)
        .WithDescription(Engine::Text::Format(Localization::GetString(key), {Engine::Text::Arg(points)}))
        .WithContinueButton([onContinued = std::move(onContinued)] {
            // Dismissed first, so a popup opened by onContinued is not closed by this call.
            A::Popup()->Dismiss();
            if (onContinued)
                onContinued();
        })
        .Request();
}

} // namespace Sprout
