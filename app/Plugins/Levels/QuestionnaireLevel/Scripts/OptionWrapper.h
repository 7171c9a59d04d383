#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
class Label;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::QuestionnaireLevelSpace {

// One option of a question: its text, and the icon that shows it is the chosen one.
class OptionWrapper : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;
    Engine::SceneObject* _selectedIcon = nullptr;
    Engine::Image* _background = nullptr;

    // Raised by a tap on the option.
    Engine::Event<> OnChoiceSelected;

    void SetText(const std::string& text);
    // The icon, and the outline around the option.
    void ToggleSelected(bool value);
    bool IsSelected() const;

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
