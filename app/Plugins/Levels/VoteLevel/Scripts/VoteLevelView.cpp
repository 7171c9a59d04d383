/*
 * Describes the vote screen as a template that pairs VoteLevelState with its view and builds the
 * game subview under the screen's root.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelView.h"

#include "app/Plugins/Levels/VoteLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::VoteLevelSpace {

Engine::Template VoteLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<VoteLevelState, VoteLevelView>(
        "VoteLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, VoteLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void VoteLevelView::AddSubviews()
{
    View::AddSubviews();
    // The template's callback sets _gameSubview, so it must have run before this.
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::VoteLevelSpace
