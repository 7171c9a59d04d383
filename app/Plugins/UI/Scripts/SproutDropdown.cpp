/*
 * Passes the engine drop-down's changes on as OnValueChanged and turns its chosen index into a
 * text. Without a drop-down, Awake logs an error and the other methods do nothing or return an
 * empty text.
 */
#include "app/Plugins/UI/Scripts/SproutDropdown.h"

#include "engine/Core/Log.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Label.h"

namespace Sprout {

void SproutDropdown::Awake()
{
    if (!_dropdown) {
        Engine::Log::Error("SproutDropdown has no drop-down");
        return;
    }
    Listen(_dropdown->OnValueChanged, [this](int index) { OnValueChanged.Raise(index); });
}

void SproutDropdown::SetPlaceholderText(const std::string& text)
{
    if (_dropdown && _dropdown->CaptionLabel())
        _dropdown->CaptionLabel()->SetText(text);
}

std::string SproutDropdown::GetSelectedOptionText() const
{
    if (!_dropdown)
        return {};
    const int index = _dropdown->Value();
    const auto& options = _dropdown->Options();
    // Both bounds are checked: with three options, 0 to 2 give a text, while -1 or 3 gives an
    // empty one.
    return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)] : std::string();
}

void SproutDropdown::SetOptionList(const std::vector<std::string>& texts)
{
    if (!_dropdown)
        return;
    // Clearing leaves no option chosen: the first option too can then be chosen and reported.
    _dropdown->ClearOptions();
    _dropdown->AddOptions(texts);
}

} // namespace Sprout
