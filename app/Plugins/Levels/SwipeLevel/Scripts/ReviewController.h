#pragma once

#include "app/Plugins/Levels/SwipeLevel/Scripts/HiddenReviewController.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewSubview.h"

namespace Sprout::Levels::SwipeLevelSpace {

// Drives the plain review of the cards kept.
class ReviewController : public HiddenReviewController<ReviewSubview> {
public:
    using HiddenReviewController::HiddenReviewController;
};

} // namespace Sprout::Levels::SwipeLevelSpace
