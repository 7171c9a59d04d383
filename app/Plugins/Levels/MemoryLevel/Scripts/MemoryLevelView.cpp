#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelView.h"

#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::MemoryLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template MemoryLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<MemoryLevelState, MemoryLevelView>("MemoryLevelState", false, channels);
}

} // namespace Sprout::Levels::MemoryLevelSpace
