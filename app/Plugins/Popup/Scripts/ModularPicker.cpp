/*
 * Adds picker columns to a row by copying one template into the content object, and returns each
 * new column's picker for the caller to fill.
 */
#include "app/Plugins/Popup/Scripts/ModularPicker.h"

#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Sprout {

SproutVerticalPicker* ModularPicker::InstantiatePicker()
{
    if (!_content || !_pickerTemplate) {
        Engine::Log::Error("ModularPicker has no content or no column template");
        return nullptr;
    }
    Engine::SceneObject* column = GetScene().Instantiate(_pickerTemplate, _content);
    // One check below covers both failures: no column was made, or the column carries no picker.
    auto* picker = column ? column->GetComponent<SproutVerticalPicker>() : nullptr;
    if (!picker)
        Engine::Log::Error("ModularPicker's column template makes no picker");
    return picker;
}

} // namespace Sprout
