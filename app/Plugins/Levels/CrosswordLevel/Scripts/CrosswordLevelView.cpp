/*
 * Builds the screen's template, with the game subview made under the root, and adds that subview
 * to the view's Subviews. The state reaches the game through _gameSubview, so the build callback
 * must set it before the state initialises.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelView.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelState.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameSubview.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::CrosswordLevelSpace {

Engine::Template CrosswordLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<CrosswordLevelState, CrosswordLevelView>(
        "CrosswordLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, CrosswordLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void CrosswordLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::CrosswordLevelSpace
