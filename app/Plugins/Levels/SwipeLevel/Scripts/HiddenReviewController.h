#pragma once

#include "app/Scripts/SubviewController.h"

namespace Sprout::Levels::SwipeLevelSpace {

// Keeps a review hidden until the level fills it, and empties it at every showing of the level.
template <class TSubview>
class HiddenReviewController : public Sprout::SubviewController {
public:
    explicit HiddenReviewController(TSubview* view) : View(view) {}

    TSubview* View;

    void Initialize() override
    {
        SubviewController::Initialize();
        if (View)
            View->Toggle(false);
    }
    void Reset() override
    {
        SubviewController::Reset();
        if (!View)
            return;
        View->Clear();
        View->Toggle(false);
    }
};

} // namespace Sprout::Levels::SwipeLevelSpace
