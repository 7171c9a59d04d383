#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelView.h"

#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::ChallengeLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template ChallengeLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<ChallengeLevelState, ChallengeLevelView>("ChallengeLevelState", false, channels);
}

} // namespace Sprout::Levels::ChallengeLevelSpace
