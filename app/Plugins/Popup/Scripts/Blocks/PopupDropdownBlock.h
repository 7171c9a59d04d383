#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// A drop-down that hands the chosen option's text to the caller.
class PopupDropdownBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    std::string Placeholder;
    std::vector<std::string> OptionList;
    std::function<void(const std::string&)> OnValueChanged;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
