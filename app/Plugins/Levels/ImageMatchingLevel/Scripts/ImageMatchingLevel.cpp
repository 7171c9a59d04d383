/*
 * Opens the puzzle screen on the level's data, or refuses when there is no question to show.
 */
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevel.h"

#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelData.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelState.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

void ImageMatchingLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data || Data->_questionList.empty(), "The image matching level has no question"))
        return;
    // Data is read when the callback runs, so the screen gets what the level holds at that moment.
    ShowState<ImageMatchingLevelState>(stateEventChannel, animation, [this](ImageMatchingLevelState& state) { state.SetData(Data); });
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
