#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
}

namespace Sprout::StudentArea {

// One tool of the student's tools screen: a card with the tool's picture and name that opens it.
class ToolCell : public Engine::Component {
public:
    static constexpr float Height = 260;

    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;

    // Raised when the card is touched.
    Engine::Event<> OnSelected;

    // The card in the house look, with that picture.
    static Engine::Template Template(std::shared_ptr<Engine::Sprite> picture);

    void SetText(const std::string& text);

protected:
    void Awake() override;
};

} // namespace Sprout::StudentArea
