/*
 * Opens the reconstitution screen for a level. Data without a question is refused before any state
 * is shown; otherwise the new state receives the shared data through the setup callback, which
 * starts its first question.
 */
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevel.h"

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelData.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelState.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

void ReconstitutionLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data || Data->_questionList.empty(), "The reconstitution level has no question"))
        return;
    ShowState<ReconstitutionLevelState>(stateEventChannel, animation, [this](ReconstitutionLevelState& state) { state.SetData(Data); });
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
