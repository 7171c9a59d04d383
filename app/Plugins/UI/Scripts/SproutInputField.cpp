/*
 * Passes the engine field's OnEndEdit on as its own event and gives access to the text and the
 * hint. Without a field, Awake logs an error, setting text does nothing and reading gives an empty
 * string.
 */
#include "app/Plugins/UI/Scripts/SproutInputField.h"

#include "engine/Core/Log.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"

namespace Sprout {

void SproutInputField::Awake()
{
    if (!_inputField) {
        Engine::Log::Error("SproutInputField has no input field");
        return;
    }
    Listen(_inputField->OnEndEdit, [this](const std::string& text) { OnEndEdit.Raise(text); });
}

void SproutInputField::SetText(const std::string& text)
{
    if (_inputField)
        _inputField->SetText(text);
}

void SproutInputField::SetPlaceholderText(const std::string& text)
{
    if (_placeholder)
        _placeholder->SetText(text);
}

std::string SproutInputField::GetInputFieldText() const { return _inputField ? _inputField->Text() : std::string(); }

} // namespace Sprout
