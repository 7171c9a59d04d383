#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
}

namespace Sprout::Video {

// The captions button of a video, shown only where captions are offered.
class CaptionController : public Engine::Component {
public:
    // Set by the template:
    Engine::Button* _captionsButton = nullptr;
    Engine::Image* _captionsImage = nullptr;
    // No captions here: the button is hidden from the start.
    bool _disable = false;

    void Toggle(bool value);

protected:
    void Awake() override;
};

} // namespace Sprout::Video
