#pragma once

#include "app/Plugins/Levels/SwipeLevel/Scripts/HiddenReviewController.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewSubview.h"

namespace Sprout::Levels::SwipeLevelSpace {

// Drives the two-column review.
class TrueOrFalseReviewController : public HiddenReviewController<TrueOrFalseReviewSubview> {
public:
    using HiddenReviewController::HiddenReviewController;
};

} // namespace Sprout::Levels::SwipeLevelSpace
