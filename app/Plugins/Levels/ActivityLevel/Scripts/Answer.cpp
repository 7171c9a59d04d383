/*
 * Turns a tap into an event and keeps the selection in the outline's active flag; the tap does not
 * draw the outline itself, since the game controller first unselects the other answers and then
 * calls Select.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/Answer.h"

#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::ActivityLevelSpace {

void Answer::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnSelected.Raise(*this); });
}

void Answer::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void Answer::Select()
{
    if (_outline)
        _outline->SetActive(true);
}

void Answer::Unselect()
{
    if (_outline)
        _outline->SetActive(false);
}

// Without an outline, an answer reads as unselected even after Select.
bool Answer::IsSelected() const { return _outline && _outline->ActiveSelf(); }

int Answer::TitleRowCount() const { return _text && !_text->Text().empty() ? _text->LineCount() : 0; }

} // namespace Sprout::Levels::ActivityLevelSpace
