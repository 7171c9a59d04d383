/*
 * Keeps the two-column review hidden at the start and after a reset, which also empties it;
 * without a View only the base steps run.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewController.h"

#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewSubview.h"

namespace Sprout::Levels::SwipeLevelSpace {

void TrueOrFalseReviewController::Initialize()
{
    SubviewController::Initialize();
    if (View)
        View->Toggle(false);
}

void TrueOrFalseReviewController::Reset()
{
    SubviewController::Reset();
    if (!View)
        return;
    View->Clear();
    View->Toggle(false);
}

} // namespace Sprout::Levels::SwipeLevelSpace
