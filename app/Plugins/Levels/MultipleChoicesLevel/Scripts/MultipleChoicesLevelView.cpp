/*
 * Assembles the multiple-choice screen from its state, view and game subview. The subview is built
 * with the template, so its pointer is set by the time AddSubviews registers it.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelView.h"

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

Engine::Template MultipleChoicesLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<MultipleChoicesLevelState, MultipleChoicesLevelView>(
        "MultipleChoicesLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, MultipleChoicesLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void MultipleChoicesLevelView::AddSubviews()
{
    View::AddSubviews();
    // Added after the base class's own subviews, which keep their places in the list.
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
