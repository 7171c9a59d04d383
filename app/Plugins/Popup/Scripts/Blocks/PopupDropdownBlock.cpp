#include "app/Plugins/Popup/Scripts/Blocks/PopupDropdownBlock.h"

#include "app/Plugins/UI/Scripts/SproutDropdown.h"

namespace Sprout {

void PopupDropdownBlock::CreateBlock(Engine::SceneObject& parent)
{
    SproutDropdown* dropdown = CreateFromTemplate<SproutDropdown>(Template, parent, "PopupDropdownBlock");
    if (!dropdown)
        return;
    dropdown->SetOptionList(OptionList);
    dropdown->SetPlaceholderText(Placeholder);
    // The subscription ends with the drop-down, so the pointer is good whenever it runs.
    dropdown->Listen(dropdown->OnValueChanged, [dropdown, onValueChanged = OnValueChanged](int) {
        if (onValueChanged)
            onValueChanged(dropdown->GetSelectedOptionText());
    });
}

} // namespace Sprout
