#pragma once

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// The right-answer mark; the popup then fades out and closes by itself.
class PopupCorrectAnimationBlock : public PopupBaseBlock {
public:
    static constexpr float FadeOutTime = 0.25f;

    static inline Engine::Template Template;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
