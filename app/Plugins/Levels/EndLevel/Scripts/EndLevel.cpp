#include "app/Plugins/Levels/EndLevel/Scripts/EndLevel.h"

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"

namespace Sprout::Levels::EndLevelSpace {

void EndLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    stateEventChannel.GetState<EndLevelState>([&stateEventChannel, animation](EndLevelState* state) {
        if (state)
            stateEventChannel.SetState(state, animation);
    });
}

} // namespace Sprout::Levels::EndLevelSpace
