#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}

namespace Sprout {

class SproutButton;

// One theme tile of the home: the theme's picture and name, and how much of it is done.
class ThemeWrapperBis : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _icon = nullptr;
    // Left as the template made it.
    Engine::Label* _programmeTitle = nullptr;
    // Shows the theme's name.
    Engine::Label* _moduleTitle = nullptr;
    SproutButton* _button = nullptr;
    // Filled from 0 to 1.
    Engine::Image* _progressionFiller = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;

    Engine::Event<> OnThemeSelected;

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetTitle(const std::string& text);
    // The share of the theme's modules completed, from 0 to 1.
    void SetProgression(float value);
    float Progression() const;

protected:
    void Awake() override;
};

} // namespace Sprout
