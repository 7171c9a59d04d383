#pragma once

#include <memory>
#include <string>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
class Label;
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class SproutButton;
class SproutVideoPlayer;
} // namespace Sprout

namespace Sprout::Levels::YNLevelSpace {

// The question on show (a round picture, a framed picture or a video) and its pair of answer
// buttons: Yes and No icons, or two captioned buttons.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _circlePanel = nullptr;
    Engine::Image* _circleImage = nullptr;
    Engine::Label* _circleLabel = nullptr;
    Engine::SceneObject* _questionPanel = nullptr;
    Engine::Image* _questionImage = nullptr;
    Engine::Label* _questionLabel = nullptr;
    Engine::SceneObject* _videoPanel = nullptr;
    Sprout::SproutVideoPlayer* _videoPlayer = nullptr;
    Engine::Button* _noIconButton = nullptr;
    Engine::Button* _yesIconButton = nullptr;
    Sprout::SproutButton* _noTextButton = nullptr;
    Sprout::SproutButton* _yesTextButton = nullptr;

    bool isTextButtonShow = false;
    bool isIconButtonShow = false;

    Engine::Event<> OnNoSelected;
    Engine::Event<> OnYesSelected;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void AddListeners() override;

    // Both picture panels.
    void SetImage(std::shared_ptr<Engine::Sprite> picture);
    void SetText(const std::string& text);
    // Each shows exactly one of the three panels.
    void SetImageViewCircle();
    void SetImageViewQuestion();
    void SetVideoView();
    // The answer buttons wait for the video to start.
    void PlayVideo();
    // Shows or hides the pair of buttons that is on.
    void UpdateButtonVisibility(bool value);
    void ToggleIconButtons(bool value);
    void ToggleTextButtons(bool value);

private:
    void ShowPanel(Engine::SceneObject* panel);
};

} // namespace Sprout::Levels::YNLevelSpace
