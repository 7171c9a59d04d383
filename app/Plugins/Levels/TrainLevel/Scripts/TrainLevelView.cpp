#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelView.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::TrainLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template TrainLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<TrainLevelState, TrainLevelView>("TrainLevelState", false, channels);
}

} // namespace Sprout::Levels::TrainLevelSpace
