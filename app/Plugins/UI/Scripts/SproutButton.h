#pragma once

#include <functional>

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/UI/Button.h"

namespace Engine {
class Image;
class Label;
class LayoutElement;
class RectTransform;
}

namespace Sprout {

// The application's button: a background, a caption and one click event.
class SproutButton : public Engine::Button {
public:
    // Set by the template:
    Engine::Image* Background = nullptr;
    Engine::Label* Text = nullptr;
    Engine::LayoutElement* LayoutElement = nullptr;

    Engine::Event<> OnClicked;

    void SetText(const std::string& text);
    void SetBackgroundColor(const Engine::Color& color);
    void SetPreferredWidth(float width);
    float GetWidth() const;
    void AddListener(std::function<void()> action);
    // Interactable with the colour it had when made, or grey and inert.
    void SetInteractable(bool interactable);

protected:
    void Awake() override;

private:
    Engine::Color32 _backgroundColor;
    std::vector<Engine::Subscription> _listeners;
};

} // namespace Sprout
