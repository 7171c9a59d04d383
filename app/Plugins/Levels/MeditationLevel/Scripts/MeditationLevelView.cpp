#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelView.h"

#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::MeditationLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template MeditationLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<MeditationLevelState, MeditationLevelView>("MeditationLevelState", false, channels);
}

} // namespace Sprout::Levels::MeditationLevelSpace
