#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelView.h"

#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::SortLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template SortLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<SortLevelState, SortLevelView>("SortLevelState", false, channels);
}

} // namespace Sprout::Levels::SortLevelSpace
