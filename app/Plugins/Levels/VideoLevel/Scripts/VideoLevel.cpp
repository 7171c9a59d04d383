/*
 * Fetches the video in the player's language and opens the video screen once its path is known.
 * The answer may come inside the GetVideo call or much later, so the callback and Load share a
 * small record of whether the answer has come and whether a spinner is up.
 */
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevel.h"

#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelData.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelState.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Scripts/RemoteAssetsController.h"

namespace Sprout::Levels::VideoLevelSpace {

void VideoLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The video level has no data"))
        return;
    const std::string video = Data->GetLocalizedVideo();
    if (Engine::Guard::Refuses(video.empty(), "The video level " + Data->Prefix() + " has no video"))
        return;
    // Numbers this load. If a second load starts while the first still waits, the first answer
    // finds 2 instead of 1 and is dropped.
    const int load = ++_loads;
    // A cached video answers at once, inside GetVideo: only a download shows the spinner, which
    // would otherwise take the place of a popup the level before has left on show.
    struct Wait {
        bool answered = false;
        bool spinner = false;
    };
    auto wait = std::make_shared<Wait>();
    // Weak, so that a pending download does not keep the level alive.
    std::weak_ptr<Level> self = weak_from_this();
    Sprout::RemoteAssetsController::GetVideo(video, [self, load, wait, channel = &stateEventChannel, animation](const std::string& path) {
        wait->answered = true;
        auto level = std::static_pointer_cast<VideoLevel>(self.lock());
        // When the level is gone the number is compared with itself and passes, so the spinner is
        // still dismissed before the guard below stops.
        if (load != (level ? level->_loads : load))
            return;
        if (wait->spinner)
            A::Popup()->Dismiss();
        if (Engine::Guard::Refuses(!level, "A video arrived after its level was gone"))
            return;
        level->ShowScreen(*channel, animation, path);
    });
    if (wait->answered)
        return;
    wait->spinner = true;
    A::Popup()->WithLoading().Request();
}

void VideoLevel::ShowScreen(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation, const std::string& path)
{
    // The path is captured by reference, so this setup has to run before ShowScreen returns.
    ShowState<VideoLevelState>(stateEventChannel, animation, [this, &path](VideoLevelState& state) {
        state.SetNavigationTitleKey(*Data, true);
        state.SetVideoImage(PictureOf(Sprout::BaseSpriteType::Module, nullptr));
        state.SetVideoUrl(path);
        state.PointsGained = PointsGained;
    });
}

} // namespace Sprout::Levels::VideoLevelSpace
