/*
 * Runs one delayed call as the time limit of a picture wait. Start schedules it on the assets
 * controller and Stop cancels it; if it fires, the level is told before the popup is requested.
 */
#include "app/Plugins/Levels/LevelPictureWait.h"

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Core/Log.h"

namespace Sprout {

void LevelPictureWait::Start(const std::string& levelName, StateEventChannel& channel, std::function<void()> onGaveUp)
{
    // Without this, an earlier delayed call would keep running after its handle is overwritten
    // below.
    Stop();
    // The wait belongs to the component that loads the pictures; without it nothing is loading.
    RemoteAssetsController* assets = RemoteAssetsController::instance;
    if (!assets)
        return;
    // The name is copied, but the channel is held by address, so it must outlive both the wait and
    // the popup's button.
    _limit = assets->Invoke(
        [levelName, channel = &channel, onGaveUp = std::move(onGaveUp)] {
            Engine::Log::Error("The level " + levelName + " gave up waiting for its pictures after " +
                               std::to_string(static_cast<int>(WaitLimit)) + " seconds");
            if (onGaveUp)
                onGaveUp();
            A::Popup()
                ->WithDescription(Localization::GetString("pictures_not_loaded"))
                .WithButton(Localization::GetStringToUpper("back"),
                            [channel] {
                                A::Popup()->Dismiss();
                                // The home type is looked up when the button is pressed, not when
                                // the wait starts.
                                if (channel->HomeType)
                                    channel->SetState(*channel->HomeType, Animation::None);
                                else
                                    Engine::Log::Error("No home screen to go back to");
                            })
                .Request();
        },
        WaitLimit);
}

void LevelPictureWait::Stop()
{
    // Dropping the handle alone is not relied on to cancel the call.
    if (_limit)
        _limit->Kill();
    _limit.reset();
}

bool LevelPictureWait::IsWaiting() const { return _limit && _limit->IsActive(); }

} // namespace Sprout
