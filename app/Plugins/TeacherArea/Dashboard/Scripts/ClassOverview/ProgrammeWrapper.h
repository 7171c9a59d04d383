#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Subscription.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Label;
}

namespace Sprout {

class Programme;

// One programme choice of the class overview: a pill captioned with the programme.
class ProgrammeWrapper : public Engine::Component {
public:
    static constexpr float Height = 100;

    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Color32 _selectedBackgroundColor;
    Engine::Color32 _selectedTextColor;
    Engine::Color32 _unselectedBackgroundColor;
    Engine::Color32 _unselectedTextColor;

    std::shared_ptr<Sprout::Programme> Programme;

    // The pill in the house look: primary when chosen, white with the primary text otherwise.
    static Engine::Template Template();

    void SetName(const std::string& text);
    // A click runs the action.
    void AddListener(std::function<void()> action);
    void Select();
    void Unselect();

private:
    void Show(const Engine::Color32& background, const Engine::Color32& text);

    std::vector<Engine::Subscription> _listeners;
};

} // namespace Sprout
