#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class VideoPlayer;
}

namespace Sprout::Video {

// The play/pause button of a video: it shows what a press will do next.
class PlayPauseController : public Engine::Component {
public:
    // Set by the template:
    Engine::VideoPlayer* _videoPlayer = nullptr;
    Engine::Button* _playPauseButton = nullptr;
    Engine::Image* _playPauseImage = nullptr;
    std::shared_ptr<Engine::Sprite> _pauseSprite;
    std::shared_ptr<Engine::Sprite> _playSprite;

    bool IsPlaying = false;

    void Play();
    void Pause();
    // Rewinds; the button keeps its picture.
    void Stop();

protected:
    void Awake() override;
};

} // namespace Sprout::Video
