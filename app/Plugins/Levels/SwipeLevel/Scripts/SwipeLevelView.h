#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::SwipeLevelSpace {

class GameSubview;
class ReviewSubview;
class TrueOrFalseReviewSubview;

// What the swipe screen draws: the navigation bar, the game and its two reviews, one at a time.
class SwipeLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;
    ReviewSubview* _reviewSubview = nullptr;
    TrueOrFalseReviewSubview* _trueOrFalseReviewSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::SwipeLevelSpace
