#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelView.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::FindSetLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template FindSetLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<FindSetLevelState, FindSetLevelView>("FindSetLevelState", false, channels);
}

} // namespace Sprout::Levels::FindSetLevelSpace
