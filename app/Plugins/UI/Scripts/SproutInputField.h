#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class InputField;
class Label;
}

namespace Sprout {

// A text entry that reports its text when the editing ends.
class SproutInputField : public Engine::Component {
public:
    // Set by the template:
    Engine::InputField* _inputField = nullptr;
    Engine::Label* _placeholder = nullptr;

    Engine::Event<std::string> OnEndEdit;

    void SetText(const std::string& text);
    void SetPlaceholderText(const std::string& text);
    std::string GetInputFieldText() const;

protected:
    void Awake() override;
};

} // namespace Sprout
