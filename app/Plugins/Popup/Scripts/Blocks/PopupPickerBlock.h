#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// One column of a popup picker: its rows, a text under it, and who hears the row at its centre.
struct PickerArgs {
    std::vector<std::string> Values;
    // Shown under the column when not empty.
    std::string Description;
    std::function<void(const std::string&)> OnItemSelected;
};

// Picker columns side by side.
class PopupPickerBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    std::vector<PickerArgs> PickersArgs;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
