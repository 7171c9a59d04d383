#pragma once

#include <string>

#include "engine/Core/Component.h"

namespace Engine {
class Label;
}

namespace Sprout {

// Gives the label of its object the text of a key, and keeps it in the current language.
class SproutLocalizedText : public Engine::Component {
public:
    // Set by the template:
    std::string _key;

protected:
    void Start() override;

private:
    void Apply();
    Engine::Label* _label = nullptr;
};

} // namespace Sprout
