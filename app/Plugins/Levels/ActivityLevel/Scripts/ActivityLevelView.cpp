/*
 * Puts the activity screen together: the template pairs the state with its view and builds the two
 * subviews under the root, and AddSubviews enters them in the view's list.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelView.h"

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelState.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameSubview.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::ActivityLevelSpace {

Engine::Template ActivityLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ActivityLevelState, ActivityLevelView>(
        "ActivityLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ActivityLevelView& view) {
            view._gameSubview = GameSubview::Build(scene, root);
            view._correctionSubview = CorrectionSubview::Build(scene, root);
        });
}

void ActivityLevelView::AddSubviews()
{
    View::AddSubviews();
    // The game and then the correction list follow whatever the base class adds; the template's
    // callback must have set both pointers by now.
    Subviews.push_back(_gameSubview);
    Subviews.push_back(_correctionSubview);
}

} // namespace Sprout::Levels::ActivityLevelSpace
