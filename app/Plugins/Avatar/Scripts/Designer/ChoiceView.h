#pragma once

#include <memory>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}

namespace Sprout::Avatar {

struct ZoomedSpriteData;

// One choice button of the designer: a part's preview picture, outlined while it is the choice.
class ChoiceView : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _outline = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Button* _button = nullptr;

    Engine::Event<> OnChoiceSelected;
    // The button's place in its row.
    int Index = 0;
    // The picture the button stands for, as the avatar draws it.
    std::shared_ptr<Engine::Sprite> Icon;
    // Only such buttons take the row's tint.
    bool CanBeTinted = false;

    void SetIcon(const ZoomedSpriteData& spriteData);
    void SetColor(Engine::Color32 color);
    void ToggleOutline(bool value);
    bool IsOutlined() const;

protected:
    void Awake() override;
};

} // namespace Sprout::Avatar
