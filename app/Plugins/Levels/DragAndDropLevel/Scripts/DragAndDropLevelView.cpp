/*
 * Assembles the screen's template: the game and the correction are built under the same root and
 * stored in the view, where the state finds them when it makes its controllers. AddSubviews then
 * adds both to the view's list, after the base class has run.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelView.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelState.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameSubview.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

Engine::Template DragAndDropLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<DragAndDropLevelState, DragAndDropLevelView>(
        "DragAndDropLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, DragAndDropLevelView& view) {
            view._gameSubview = GameSubview::Build(scene, root);
            view._correctionSubview = CorrectionSubview::Build(scene, root);
        });
}

void DragAndDropLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
    Subviews.push_back(_correctionSubview);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
