#pragma once

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// An empty spacer between two rows.
class PopupSeparatorBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    // The spacer's minimum height.
    float Height = 0;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
