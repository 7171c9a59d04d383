#pragma once

#include "engine/Core/Component.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Button;
}

namespace Sprout::Video {

// Shows and hides a video's controls: a press on the video shows them for a few seconds, or
// hides them at once when they are on show.
class ControlsController : public Engine::Component {
public:
    static constexpr float HideDelay = 3;

    // Set by the template:
    Engine::Button* _controlsButton = nullptr;
    Engine::SceneObject* _controlsContent = nullptr;

    void Show();
    void Hide();
    // Hides them in HideDelay seconds (a later schedule replaces an earlier one).
    void ScheduleHide();

protected:
    void Awake() override;

private:
    void Toggle();
    void CancelHide();

    Engine::TweenPtr _hideControls;
};

} // namespace Sprout::Video
