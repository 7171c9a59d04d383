/*
 * Builds the train screen's object tree and registers its parts. The template creates both
 * subviews under the same root and stores them in the view, where TrainLevelState looks for them
 * before it makes its controllers; AddSubviews then adds them to the list the base view keeps.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelView.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionSubview.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::TrainLevelSpace {

Engine::Template TrainLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<TrainLevelState, TrainLevelView>(
        "TrainLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, TrainLevelView& view) {
            view._selectionSubview = SelectionSubview::Build(scene, root);
            view._gameSubview = GameSubview::Build(scene, root);
        });
}

void TrainLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_selectionSubview);
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::TrainLevelSpace
