/*
 * Opens the picture screen for this level and hands it the data through the setup lambda; a null
 * Data opens nothing. The lambda reads Data through the level, so the level must still exist when
 * it runs.
 */
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevel.h"

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelData.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelState.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::ClickImageLevelSpace {

void ClickImageLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The click-on-the-picture level has no data"))
        return;
    ShowState<ClickImageLevelState>(stateEventChannel, animation, [this](ClickImageLevelState& state) { state.SetData(Data); });
}

} // namespace Sprout::Levels::ClickImageLevelSpace
