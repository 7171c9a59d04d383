/*
 * Builds the screen's template, whose callback makes the game subview under the root and stores it
 * in the view, so that AddSubviews can later add that same subview to the list after the base
 * class has done its part.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelView.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelState.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameSubview.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::FindSetLevelSpace {

Engine::Template FindSetLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<FindSetLevelState, FindSetLevelView>(
        "FindSetLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, FindSetLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void FindSetLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::FindSetLevelSpace
