#pragma once

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// Falling water drops that play by themselves.
class PopupDropsAnimationBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    // Kept for the caller; the animation is silent either way.
    bool IsSoundMuted = false;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
