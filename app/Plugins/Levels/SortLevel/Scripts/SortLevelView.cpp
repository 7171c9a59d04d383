/*
 * Assembles the sort screen. The template's callback builds the game and the correction under the
 * screen's root and stores both in the view; AddSubviews then hands these pointers to the view's
 * list, so it relies on the template having set them.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelView.h"

#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::SortLevelSpace {

Engine::Template SortLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<SortLevelState, SortLevelView>(
        "SortLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, SortLevelView& view) {
            view._gameSubview = GameSubview::Build(scene, root);
            view._correctionSubview = CorrectionSubview::Build(scene, root);
        });
}

void SortLevelView::AddSubviews()
{
    // Called first, so the game and the correction come after whatever the base class adds.
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
    Subviews.push_back(_correctionSubview);
}

} // namespace Sprout::Levels::SortLevelSpace
