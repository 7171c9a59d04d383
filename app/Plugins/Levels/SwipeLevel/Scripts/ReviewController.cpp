/*
 * Hides the review when it is set up, and empties and hides it at a reset; without a view only the
 * base class acts.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewController.h"

#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewSubview.h"

namespace Sprout::Levels::SwipeLevelSpace {

void ReviewController::Initialize()
{
    SubviewController::Initialize();
    if (View)
        View->Toggle(false);
}

void ReviewController::Reset()
{
    SubviewController::Reset();
    if (!View)
        return;
    View->Clear();
    View->Toggle(false);
}

} // namespace Sprout::Levels::SwipeLevelSpace
