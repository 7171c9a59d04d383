#pragma once

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// The wrong-answer mark; the popup then fades out and closes by itself.
class PopupIncorrectAnimationBlock : public PopupBaseBlock {
public:
    static constexpr float FadeOutTime = 0.25f;

    static inline Engine::Template Template;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
