#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelView.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

// Its contents are still to come: the navigation bar and the screen's name.
Engine::Template DragAndDropLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::Make<DragAndDropLevelState, DragAndDropLevelView>("DragAndDropLevelState", false, channels);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
