#pragma once

#include <functional>
#include <memory>

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Sprout {
class EventChannels;
class SproutButton;
} // namespace Sprout

namespace Sprout::Levels::VideoLevelSpace {

// What the video screen draws: the module's picture with a play button over it, and the continue
// button.
class VideoLevelView : public Sprout::View {
public:
    // Set by the template:
    Engine::Button* _playButton = nullptr;
    Engine::Image* _videoImage = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;

    std::function<void()> OnPlaySelected;
    std::function<void()> OnContinueSelected;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void OnCreated() override;
    void SetDefaultTexts() override;

    void SetImage(std::shared_ptr<Engine::Sprite> picture);
    void ToggleContinueButton(bool value);
};

} // namespace Sprout::Levels::VideoLevelSpace
