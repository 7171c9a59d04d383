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

// The mute switch of a video's sound.
class VolumeController : public Engine::Component {
public:
    // Set by the template:
    Engine::VideoPlayer* _videoPlayer = nullptr;
    Engine::Button* _volumeButton = nullptr;
    Engine::Image* _volumeImage = nullptr;
    std::shared_ptr<Engine::Sprite> _volumeSprite;
    std::shared_ptr<Engine::Sprite> _muteSprite;
    // Whether the video starts muted; flipped by each press.
    bool _isMuted = false;
    // No switch at all: the button is hidden.
    bool hideVolume = false;

protected:
    void Awake() override;

private:
    void Apply();
};

} // namespace Sprout::Video
