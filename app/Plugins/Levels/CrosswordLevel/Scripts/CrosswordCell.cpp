/*
 * Keeps the letter of a square and shows its state through colour and text visibility. The two are
 * separate: the colour methods leave the text alone, and ToggleText leaves the colour alone. Label
 * and background are both optional, and without them the calls that would change them do nothing.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordCell.h"

#include "app/Scripts/UIStyle.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Text.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::CrosswordLevelSpace {

Engine::Color CrosswordCell::Grey() { return UIStyle::Disabled(); }
Engine::Color CrosswordCell::White() { return UIStyle::Surface(); }
Engine::Color CrosswordCell::Green() { return UIStyle::Correct(); }

std::string CrosswordCell::Letter() const { return Engine::Text::ToUpper(_letter); }

void CrosswordCell::Start()
{
    if (_text)
        _text->SetText(Letter());
    if (_isASpace) {
        ToggleText(true);
        IsUncovered = true;
        SetColour(White());
    } else if (!IsUncovered) {
        ToggleText(false);
    }
}

void CrosswordCell::OnPointerDown(Engine::PointerEventData&) { OnCellTapped.Raise(this); }

void CrosswordCell::ToggleText(bool value)
{
    if (_text)
        _text->Object().SetActive(value);
}

void CrosswordCell::UpdateLetter(const std::string& letter)
{
    _letter = Engine::Text::ToUpper(letter);
    if (_text)
        _text->SetText(_letter);
    Object().SetName(_letter);
}

// Records the find and paints the square but does not show the letter; the caller also needs
// ToggleText(true).
void CrosswordCell::Correct()
{
    IsUncovered = true;
    SetColour(White());
}

void CrosswordCell::SelectCell() { SetColour(Green()); }
void CrosswordCell::UnselectCell() { SetColour(Grey()); }
void CrosswordCell::Highlight() { SetColour(White()); }

// Without a background, a default colour comes back.
Engine::Color CrosswordCell::Colour() const { return _backgroundImage ? _backgroundImage->GetColor() : Engine::Color{}; }

void CrosswordCell::SetColour(const Engine::Color& colour)
{
    if (_backgroundImage)
        _backgroundImage->SetColor(colour);
}

} // namespace Sprout::Levels::CrosswordLevelSpace
