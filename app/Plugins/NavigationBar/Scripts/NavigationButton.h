#pragma once

#include <functional>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}

namespace NavigationBarNamespace {

// One of the two buttons of a navigation bar.
class NavigationButton : public Engine::Component {
public:
    // Set by the template:
    Engine::Button* _button = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _image = nullptr;

    // What a click does; nothing until set.
    std::function<void()> OnClick;

    // Visible, interactable and catching touches.
    void Show();
    // Invisible and letting touches through to what lies below.
    void Hide();
    void SetSpriteColor(const Engine::Color32& color);

protected:
    void Awake() override;
};

} // namespace NavigationBarNamespace
