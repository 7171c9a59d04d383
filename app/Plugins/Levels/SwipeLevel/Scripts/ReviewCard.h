#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::SwipeLevelSpace {

// One cell of a review: a card's picture and name, with an info button, or the cell through
// which the child adds a card of their own.
class ReviewCard : public Engine::Component {
public:
    static constexpr float Width = 465;
    static constexpr float Height = 480;

    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _addButton = nullptr;
    Engine::Button* _infoButton = nullptr;

    Engine::Event<> OnInfoButtonSelected;

    // The cell both reviews make their cells from.
    static Engine::Template Template();

    void SetText(const std::string& text);
    void SetImage(std::shared_ptr<Engine::Sprite> sprite, const Engine::Color& color);
    void ToggleInfoButton(bool value);

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::SwipeLevelSpace
