#pragma once

#include <string>

#include "engine/Core/Component.h"

namespace Sprout {
class SproutVideoPlayer;
class VideoEventChannel;
}

namespace Sprout::Video {

// The application's full-screen video player: any part of the application opens it through the
// video channel, which then hears whether the video was watched to its end.
class VideoPlayerController : public Engine::Component {
public:
    // Set by the template:
    VideoEventChannel* _videoEventChannel = nullptr;
    SproutVideoPlayer* _videoPlayer = nullptr;

    // The controller over the whole of its parent, with its player and the player's close button.
    static VideoPlayerController* Build(Engine::Scene& scene, Engine::SceneObject* parent, VideoEventChannel* channel);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnVideoRequested(const std::string& videoUrl);
    void OnLoopPointReached();

    // The end is told once per video, however often it is reached by seeking back and forth.
    bool _endReported = false;
};

} // namespace Sprout::Video
