/*
 * Links whoever asks for a video with its player, in both directions.
 */
#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace Sprout {

// The full-screen video player.
class VideoEventChannel {
public:
    Engine::Event<std::string> OnVideoRequested;
    // Neither outcome carries the URL, so a listener has to remember which video it asked for.
    Engine::Event<> OnVideoWatchedUntilTheEnd;
    Engine::Event<> OnVideoClosedBeforeTheEnd;

    void RequestVideo(const std::string& videoUrl);
    void VideoWatchedUntilTheEnd();
    void VideoClosedBeforeTheEnd();
};

} // namespace Sprout
