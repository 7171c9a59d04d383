/*
 * Turns a click or a keyboard activation into OnClick, provided the button is active, enabled and
 * interactable.
 */
#include "engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.Raise();
}

bool Button::Activate()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    Press();
    return true;
}

} // namespace Engine
