/*
 * Wraps the engine's button so that callers subscribe to one event, OnClicked, and restyle the
 * parts a template assigned. A part that is null is skipped.
 */
#include "app/Plugins/UI/Scripts/SproutButton.h"

#include "app/Scripts/UIStyle.h"
#include "engine/Core/Log.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

void SproutButton::Awake()
{
    Engine::Button::Awake();
    // SetInteractable(true) puts back the colour read here. SetBackgroundColor leaves this stored
    // colour as it is.
    if (Background)
        _backgroundColor = Engine::Color32::FromColor(Background->GetColor());
    Listen(OnClick, [this] { OnClicked.Raise(); });
}

void SproutButton::SetText(const std::string& text)
{
    if (Text)
        Text->SetText(text);
}

void SproutButton::SetBackgroundColor(const Engine::Color& color)
{
    if (Background)
        Background->SetColor(color);
}

void SproutButton::SetPreferredWidth(float width)
{
    if (LayoutElement)
        LayoutElement->SetPreferredWidth(width);
}

float SproutButton::GetWidth() const { return Rect().Width(); }

void SproutButton::AddListener(std::function<void()> action)
{
    Engine::Log::Info("AddListener");
    // The subscription is kept with the button. An empty function is accepted and does nothing on
    // a click.
    _listeners.push_back(OnClicked.Subscribe([action = std::move(action)] {
        if (action)
            action();
    }));
}

void SproutButton::SetInteractable(bool interactable)
{
    Engine::Button::SetInteractable(interactable);
    // The grey replaces the background colour itself, so enabling has to write the stored colour
    // back.
    if (Background)
        Background->SetColor(interactable ? _backgroundColor.ToColor() : UIStyle::Disabled());
}

} // namespace Sprout
