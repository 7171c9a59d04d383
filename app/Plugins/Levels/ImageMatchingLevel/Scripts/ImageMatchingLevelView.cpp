#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelView.h"

#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template ImageMatchingLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<ImageMatchingLevelState, ImageMatchingLevelView>("ImageMatchingLevelState", false, channels);
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
