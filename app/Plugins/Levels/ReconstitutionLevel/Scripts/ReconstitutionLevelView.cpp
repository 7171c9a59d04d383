#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelView.h"

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template ReconstitutionLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<ReconstitutionLevelState, ReconstitutionLevelView>("ReconstitutionLevelState", false, channels);
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
