#include "app/Plugins/VideoPlayer/Scripts/CloseController.h"

#include "app/Events/Scripts/VideoEventChannel.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "engine/Core/Log.h"
#include "engine/UI/Button.h"

namespace Sprout::Video {

void CloseController::Awake()
{
    if (!_videoPlayer || !_videoEventChannel)
        Engine::Log::Error("CloseController is missing its video player or video channel");
    if (_closeButton)
        Listen(_closeButton->OnClick, [this] { Close(); });
}

void CloseController::Close()
{
    if (_videoPlayer) {
        // Hiding alone would only pause it: a closed video must not go on from there later.
        _videoPlayer->Close();
        _videoPlayer->Toggle(false);
    }
    if (_videoEventChannel)
        _videoEventChannel->VideoClosedBeforeTheEnd();
}

} // namespace Sprout::Video
