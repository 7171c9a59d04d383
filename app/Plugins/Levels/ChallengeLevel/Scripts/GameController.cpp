/*
 * Shows the challenge panel, hands each level's data to the chooser and turns its continue event
 * into a completion with points. Initialize makes the one subscription, so repeated calls of Setup
 * do not add completions.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelData.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChooseChallengeController.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"

namespace Sprout::Levels::ChallengeLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View || !ChooseChallengeController, "The challenge screen has no grid"))
        return;
    _subscriptions.push_back(ChooseChallengeController->OnContinue.Subscribe([this] { OnCompleted.Raise(Points); }));
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<ChallengeLevelData> data)
{
    if (!View || !ChooseChallengeController || !data)
        return;
    View->Toggle(true);
    // Copied, not moved, because the chooser still needs the pointer below; both then share the
    // same data.
    _data = data;
    ChooseChallengeController->Object().SetActive(true);
    ChooseChallengeController->Setup(std::move(data));
}

} // namespace Sprout::Levels::ChallengeLevelSpace
