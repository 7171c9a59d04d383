#pragma once

#include <memory>
#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class AspectRatioFitter;
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::FindSetLevelSpace {

// One item of a column: a text with an optional picture on a coloured card.
class Choice : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::AspectRatioFitter* _iconFitter = nullptr;
    Engine::Label* _text = nullptr;

    // The column ("1" left, "2" right) then the set number it shows.
    std::string ID;
    // Paired: it takes no more taps.
    bool IsDone = false;

    // Raised by a tap on the item.
    Engine::Event<> OnSelected;

    void SetBackgroundColor(const Engine::Color& color);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void ToggleIcon(bool value);
    void SetText(const std::string& text);
    void SetAsDone();
    void ResetValues(const Engine::Color& color);
    Engine::Color BackgroundColor() const;

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::FindSetLevelSpace
