/*
 * Wraps one card of a column: a click on its button is raised again as OnSelected, and SetAsDone
 * and ResetValues switch the card between done and open. The setters skip widgets that are null,
 * while Awake wants both button and background before it listens.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/Choice.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::FindSetLevelSpace {

void Choice::Awake()
{
    if (Engine::Guard::Refuses(!_button || !_background, *this, "the item is not wired"))
        return;
    Listen(_button->OnClick, [this] { OnSelected.Raise(); });
}

void Choice::SetBackgroundColor(const Engine::Color& color)
{
    if (_background)
        _background->SetColor(color);
}

// White stands in when there is no background to ask.
Engine::Color Choice::BackgroundColor() const { return _background ? _background->GetColor() : Engine::Color::White(); }

void Choice::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    if (_icon && _iconFitter)
        Sprout::LevelPicture::Show(*_icon, *_iconFitter, std::move(sprite), UIStyle::Background());
}

// Switches the icon's parent, the frame that ChoicesView builds around it, rather than the icon
// alone.
void Choice::ToggleIcon(bool value)
{
    if (_icon)
        _icon->Object().Parent()->SetActive(value);
    // Without a picture the text takes the whole card.
    if (_text)
        _text->Rect().SetAnchorMax({1, value ? 0.34f : 1.0f});
}

void Choice::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void Choice::SetAsDone()
{
    IsDone = true;
    if (_button)
        _button->SetInteractable(false);
}

// Reverses SetAsDone and repaints the card. The text, picture and ID stay as they were.
void Choice::ResetValues(const Engine::Color& color)
{
    IsDone = false;
    if (_button)
        _button->SetInteractable(true);
    SetBackgroundColor(color);
}

} // namespace Sprout::Levels::FindSetLevelSpace
