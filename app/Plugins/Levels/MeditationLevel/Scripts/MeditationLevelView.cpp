/*
 * Assembles the meditation screen: Template pairs the state with this view and has GameSubview
 * built under the root, and AddSubviews enters that player in the view's list. The template has to
 * set _gameSubview before AddSubviews runs.
 */
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelView.h"

#include "app/Plugins/Levels/MeditationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::MeditationLevelSpace {

Engine::Template MeditationLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<MeditationLevelState, MeditationLevelView>(
        "MeditationLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, MeditationLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void MeditationLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::MeditationLevelSpace
