#pragma once

#include <functional>
#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// A text entry that hands its text to the caller at each end of editing.
class PopupInputFieldBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    std::string Placeholder;
    std::string DefaultValue;
    // 0 for no limit.
    int CharacterLimit = 0;
    std::function<void(const std::string&)> OnEndEdit;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
