/*
 * Makes a text entry row, sets its limit, default and placeholder, and reports each end of editing
 * to the caller.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupInputFieldBlock.h"

#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "engine/UI/InputField.h"

namespace Sprout {

void PopupInputFieldBlock::CreateBlock(Engine::SceneObject& parent)
{
    SproutInputField* field = CreateFromTemplate<SproutInputField>(Template, parent, "PopupInputFieldBlock");
    if (!field)
        return;
    if (field->_inputField)
        field->_inputField->SetCharacterLimit(CharacterLimit);
    field->SetText(DefaultValue);
    field->SetPlaceholderText(Placeholder);
    // The callback is copied, so the row does not depend on the block staying alive.
    field->Listen(field->OnEndEdit, [onEndEdit = OnEndEdit](const std::string& text) {
        if (onEndEdit)
            onEndEdit(text);
    });
}

} // namespace Sprout
