#pragma once

#include "app/Scripts/SubviewController.h"

namespace Sprout::Levels::SwipeLevelSpace {

class TrueOrFalseReviewSubview;

// Keeps the two-column review hidden until the level fills it, and empties it at every showing.
class TrueOrFalseReviewController : public Sprout::SubviewController {
public:
    explicit TrueOrFalseReviewController(TrueOrFalseReviewSubview* view) : View(view) {}

    TrueOrFalseReviewSubview* View;

    void Initialize() override;
    void Reset() override;
};

} // namespace Sprout::Levels::SwipeLevelSpace
