/*
 * Opens a meditation once its recording has arrived. Load asks for the clip and returns; the
 * answer leads either to ShowScreen, which hands the clip to the screen's GameController, or to
 * TellMissingRecording, which offers to go on to the next level.
 */
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevel.h"

#include "app/Plugins/Levels/MeditationLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelData.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Core/Log.h"
#include "engine/Media/AudioClip.h"

namespace Sprout::Levels::MeditationLevelSpace {

void MeditationLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The meditation level has no data"))
        return;
    const int load = ++_loads;
    // Held weakly, so a waiting request does not keep the level alive. The channel is kept by its
    // address and has to outlive the request.
    std::weak_ptr<Level> self = weak_from_this();
    Sprout::RemoteAssetsController::GetAsset<Engine::AudioClip>(
        Data->GetAudioClipReference(), [self, load, channel = &stateEventChannel, animation](std::shared_ptr<Engine::AudioClip> clip) {
            // An answer is dropped when the level is gone or a newer load has begun: after two
            // loads _loads is 2, and the answer carrying 1 opens nothing.
            auto level = std::static_pointer_cast<MeditationLevel>(self.lock());
            if (!level || level->_loads != load)
                return;
            if (!clip) {
                level->TellMissingRecording(*channel);
                return;
            }
            level->ShowScreen(*channel, animation, std::move(clip));
        });
}

void MeditationLevel::ShowScreen(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation, std::shared_ptr<Engine::AudioClip> clip)
{
    // The clip is captured by reference and moved out, so this callback has to run before
    // ShowState returns, and no more than once.
    ShowState<MeditationLevelState>(stateEventChannel, animation, [this, &clip](MeditationLevelState& state) {
        SetNavitationTitle(*Data, state);
        if (GameController* game = state.GetGameController())
            game->Setup(std::move(clip), Data->LevelIcon(), Data->_loopStart);
    });
}

void MeditationLevel::TellMissingRecording(Sprout::StateEventChannel& stateEventChannel)
{
    Engine::Log::Error("The meditation " + Data->Prefix() + " has no recording " + Data->GetAudioClipReference().Key());
    std::weak_ptr<Level> self = weak_from_this();
    A::Popup()
        ->WithDescription(Sprout::Localization::GetString("meditation_unavailable"))
        .WithContinueButton([self, channel = &stateEventChannel] {
            // The popup is dismissed even if the level no longer exists; moving on with 0 points
            // needs the level.
            A::Popup()->Dismiss();
            if (auto level = std::static_pointer_cast<MeditationLevel>(self.lock()))
                level->SetNextLevel(*channel, 0);
        })
        .Request();
}

} // namespace Sprout::Levels::MeditationLevelSpace
