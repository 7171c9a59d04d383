#pragma once

#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"
#include "engine/UI/Layout.h"

namespace Sprout {

// A popup's title: a text shown as the caller passes it.
class PopupTitleBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    std::string Text;
    // Only its horizontal part matters: the label is as high as its text.
    Engine::Alignment Alignment = Engine::Alignment::MiddleCenter;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
