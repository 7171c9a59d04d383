#include "engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.Raise();
}

} // namespace Engine
