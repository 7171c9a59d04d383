/*
 * Puts the memory screen up for this level. Load stops when Data is unset; otherwise it asks for a
 * MemoryLevelState and hands it the shared data, which starts the first game.
 */
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevel.h"

#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelData.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelState.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::MemoryLevelSpace {

void MemoryLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The memory level has no data"))
        return;
    ShowState<MemoryLevelState>(stateEventChannel, animation, [this](MemoryLevelState& state) { state.SetData(Data); });
}

} // namespace Sprout::Levels::MemoryLevelSpace
