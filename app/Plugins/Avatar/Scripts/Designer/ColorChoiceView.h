#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
}

namespace Sprout::Avatar {

// One colour swatch of the designer.
class ColorChoiceView : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Button* _button = nullptr;

    Engine::Event<> OnColorSelected;
    // The swatch's place in its row.
    int Index = 0;

    void SetColor(Engine::Color32 color);

protected:
    void Awake() override;
};

} // namespace Sprout::Avatar
