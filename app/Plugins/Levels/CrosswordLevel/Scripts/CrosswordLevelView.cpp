#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelView.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::CrosswordLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template CrosswordLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<CrosswordLevelState, CrosswordLevelView>("CrosswordLevelState", false, channels);
}

} // namespace Sprout::Levels::CrosswordLevelSpace
