/*
 * Describes how the identification screen is built and adds its game to the view's subviews. The
 * template's callback stores the subview it builds in the view, which AddSubviews relies on.
 */
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelView.h"

#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::IdentificationLevelSpace {

Engine::Template IdentificationLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<IdentificationLevelState, IdentificationLevelView>(
        "IdentificationLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, IdentificationLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

// The pointer is added without a test, so the template must have set it before; the game follows
// whatever the base adds.
void IdentificationLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::IdentificationLevelSpace
