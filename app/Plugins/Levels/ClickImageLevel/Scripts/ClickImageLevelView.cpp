#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelView.h"

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::ClickImageLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template ClickImageLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<ClickImageLevelState, ClickImageLevelView>("ClickImageLevelState", false, channels);
}

} // namespace Sprout::Levels::ClickImageLevelSpace
