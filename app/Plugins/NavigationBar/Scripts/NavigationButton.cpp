/*
 * Relays clicks of the wired engine button to a replaceable action, and shows or hides the whole
 * button through its canvas group.
 */
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"

#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Log.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace NavigationBarNamespace {

void NavigationButton::Awake()
{
    if (!_button) {
        Engine::Log::Error("NavigationButton has no button");
        return;
    }
    // OnClick is read at the moment of the click, so it may be set or replaced after Awake; while
    // empty, clicks do nothing.
    Listen(_button->OnClick, [this] {
        if (OnClick)
            OnClick();
    });
}

void NavigationButton::Show()
{
    if (_canvasGroup)
        Sprout::Utilities::UtilitiesClass::ToggleCanvasGroup(*_canvasGroup, true);
}

void NavigationButton::Hide()
{
    if (_canvasGroup)
        Sprout::Utilities::UtilitiesClass::ToggleCanvasGroup(*_canvasGroup, false);
}

void NavigationButton::SetSpriteColor(const Engine::Color32& color)
{
    if (_image)
        _image->SetColor(color.ToColor());
}

} // namespace NavigationBarNamespace
