/*
 * Assembles the challenge screen as a template and adds its panel to the view's subviews.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelView.h"

#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelState.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChooseChallengeController.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/GameSubview.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::ChallengeLevelSpace {

Engine::Template ChallengeLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ChallengeLevelState, ChallengeLevelView>(
        "ChallengeLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ChallengeLevelView& view) {
            // The panel comes first, because the chooser is built inside its body.
            view._gameSubview = GameSubview::Build(scene, root);
            // The returned pointer is not kept here; the state finds the chooser by its component
            // type when it initializes.
            ChooseChallengeController::Build(scene, *view._gameSubview);
        });
}

void ChallengeLevelView::AddSubviews()
{
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::ChallengeLevelSpace
