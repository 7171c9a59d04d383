/*
 * Supplies the template that builds the yes/no screen and registers its game subview. The
 * template's callback must have set the subview before AddSubviews runs, because that pointer is
 * what gets added to the list.
 */
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelView.h"

#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::YNLevelSpace {

Engine::Template YNLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<YNLevelState, YNLevelView>(
        "YNLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, YNLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void YNLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::YNLevelSpace
