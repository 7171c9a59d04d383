/*
 * Builds the swipe screen's template with the game and both reviews under its root, and adds the
 * three to the view's list of subviews. SwipeLevelState refuses to wire the screen if one of these
 * pointers is null.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelView.h"

#include "app/Plugins/Levels/SwipeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelState.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewSubview.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::SwipeLevelSpace {

Engine::Template SwipeLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<SwipeLevelState, SwipeLevelView>(
        "SwipeLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, SwipeLevelView& view) {
            view._gameSubview = GameSubview::Build(scene, root);
            view._reviewSubview = ReviewSubview::Build(scene, root);
            view._trueOrFalseReviewSubview = TrueOrFalseReviewSubview::Build(scene, root);
        });
}

void SwipeLevelView::AddSubviews()
{
    View::AddSubviews();
    // The pointers go in untested, so the template must have set them by the time this runs.
    Subviews.push_back(_gameSubview);
    Subviews.push_back(_reviewSubview);
    Subviews.push_back(_trueOrFalseReviewSubview);
}

} // namespace Sprout::Levels::SwipeLevelSpace
