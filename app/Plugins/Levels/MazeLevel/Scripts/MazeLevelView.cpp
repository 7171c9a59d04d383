#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelView.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::MazeLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template MazeLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<MazeLevelState, MazeLevelView>("MazeLevelState", false, channels);
}

} // namespace Sprout::Levels::MazeLevelSpace
