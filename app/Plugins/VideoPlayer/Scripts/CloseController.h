#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class Button;
}

namespace Sprout {
class SproutVideoPlayer;
class VideoEventChannel;
}

namespace Sprout::Video {

// The close button of the full-screen player: it stops the video, hides the player and tells the
// video channel that the video was left before its end.
class CloseController : public Engine::Component {
public:
    // Set by the template:
    VideoEventChannel* _videoEventChannel = nullptr;
    SproutVideoPlayer* _videoPlayer = nullptr;
    Engine::Button* _closeButton = nullptr;

protected:
    void Awake() override;

private:
    void Close();
};

} // namespace Sprout::Video
