/*
 * Clicks and Enter both pass through Activate to Set, which shows or hides the graphic before it
 * notifies.
 */
#include "engine/UI/Toggle.h"

#include "engine/UI/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = graphic;
    if (graphic)
        graphic->SetEnabled(_isOn);
}

void Toggle::Set(bool on, bool notify)
{
    // Setting the state it already has raises no event.
    if (_isOn == on)
        return;
    _isOn = on;
    if (Graphic* graphic = _graphic.Get())
        graphic->SetEnabled(on);
    if (notify)
        OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData&) { Activate(); }

bool Toggle::Activate()
{
    // False tells the caller that nothing flipped.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    SetIsOn(!_isOn);
    return true;
}

} // namespace Engine
