#pragma once

#include "app/Scripts/SubviewController.h"

namespace Sprout::Levels::SwipeLevelSpace {

class ReviewSubview;

// Keeps the plain review hidden until the level fills it, and empties it at every showing.
class ReviewController : public Sprout::SubviewController {
public:
    explicit ReviewController(ReviewSubview* view) : View(view) {}

    ReviewSubview* View;

    void Initialize() override;
    void Reset() override;
};

} // namespace Sprout::Levels::SwipeLevelSpace
