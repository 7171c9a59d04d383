/*
 * Evens out auto-sized labels at the end of the frame: fitted sizes of 40, 32 and 36 make 32 the
 * upper limit for all three.
 */
#include "app/Plugins/UI/Scripts/FontSizes.h"

#include <algorithm>
#include <limits>

#include "app/Scripts/ActionMaker.h"
#include "engine/Core/Handle.h"
#include "engine/UI/Label.h"

namespace Sprout::UI {

void FontSizes::SetSameSizeFor(const std::vector<Engine::Label*>& texts)
{
    // Handles replace the raw pointers because a label may be destroyed before the action runs.
    std::vector<Engine::Handle<Engine::Label>> labels(texts.begin(), texts.end());
    ActionMaker::ActionsForEndOfFrame.push_back([labels] {
        float smallest = std::numeric_limits<float>::max();
        for (const auto& label : labels) {
            if (label)
                smallest = std::min(smallest, label->FittedFontSize());
        }
        // Still the starting value, so no label was left to measure.
        if (smallest == std::numeric_limits<float>::max())
            return;
        for (const auto& label : labels) {
            if (label)
                label->SetFontSizeRange(label->FontSizeMin(), smallest);
        }
    });
}

} // namespace Sprout::UI
