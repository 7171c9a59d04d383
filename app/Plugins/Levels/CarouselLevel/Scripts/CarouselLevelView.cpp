/*
 * Describes how the carousel screen is put together. The template makes the state and the view,
 * then builds the game subview under the screen's root and stores it in the view. AddSubviews
 * later adds that stored subview to the list, after those of the base view.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelView.h"

#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelState.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameSubview.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::CarouselLevelSpace {

Engine::Template CarouselLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<CarouselLevelState, CarouselLevelView>(
        "CarouselLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, CarouselLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void CarouselLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::CarouselLevelSpace
