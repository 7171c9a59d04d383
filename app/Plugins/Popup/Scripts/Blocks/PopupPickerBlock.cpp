/*
 * Fills one picker row with a column for each entry of PickersArgs, in order.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupPickerBlock.h"

#include "app/Plugins/Popup/Scripts/ModularPicker.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"

namespace Sprout {

void PopupPickerBlock::CreateBlock(Engine::SceneObject& parent)
{
    ModularPicker* picker = CreateFromTemplate<ModularPicker>(Template, parent, "PopupPickerBlock");
    if (!picker)
        return;
    for (const PickerArgs& args : PickersArgs) {
        // A column that cannot be made ends the loop: those before it stay, those after it are not
        // tried.
        SproutVerticalPicker* column = picker->InstantiatePicker();
        if (!column)
            return;
        column->Initialize(args.Values);
        if (args.OnItemSelected)
            column->Listen(column->OnItemSelected, args.OnItemSelected);
        if (!args.Description.empty())
            column->AddDescriptionText(args.Description);
    }
}

} // namespace Sprout
