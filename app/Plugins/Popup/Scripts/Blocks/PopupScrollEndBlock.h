#pragma once

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// Closes the open scroll area: the rows that follow go to the panel again.
class PopupScrollEndBlock : public PopupBaseBlock {
public:
    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
