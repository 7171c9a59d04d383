#pragma once

#include <memory>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Engine {
class Sprite;
}

namespace Sprout {

// A picture.
class PopupSpriteBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    std::shared_ptr<Engine::Sprite> Sprite;
    // The picture's preferred size; 0 keeps the template's.
    float Width = 0;
    float Height = 0;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
