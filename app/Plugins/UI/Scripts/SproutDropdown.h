#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Dropdown;
}

namespace Sprout {

// A choice among texts, starting with none chosen so that any first choice is reported.
class SproutDropdown : public Engine::Component {
public:
    // Set by the template:
    Engine::Dropdown* _dropdown = nullptr;

    Engine::Event<int> OnValueChanged;

    // The caption shown while closed (before a choice: what to choose).
    void SetPlaceholderText(const std::string& text);
    // The text of the chosen option; empty while none is chosen.
    std::string GetSelectedOptionText() const;
    void SetOptionList(const std::vector<std::string>& texts);

protected:
    void Awake() override;
};

} // namespace Sprout
