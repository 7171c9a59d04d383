/*
 * Shows one option and reports taps on it. A tap only raises OnChoiceSelected; the look does not
 * change until QuestionWrapper calls ToggleSelected, because only the question knows which other
 * option must be switched off.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/OptionWrapper.h"

#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

namespace {

constexpr float OutlineWidth = 6;

} // namespace

void OptionWrapper::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnChoiceSelected.Raise(); });
}

void OptionWrapper::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void OptionWrapper::ToggleSelected(bool value)
{
    if (_selectedIcon)
        _selectedIcon->SetActive(value);
    // A width of 0 takes the outline away again.
    if (_background)
        _background->SetOutline(value ? OutlineWidth : 0, UIStyle::Primary());
}

// The icon's active flag is the only record of the choice here, so an option without an icon is
// never selected.
bool OptionWrapper::IsSelected() const { return _selectedIcon && _selectedIcon->ActiveSelf(); }

} // namespace Sprout::Levels::QuestionnaireLevelSpace
