#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace Engine {

// A control that raises OnClick when pressed and released on it while interactable. A submit
// button is pressed by Enter when no other control takes the key (a form's main button); a cancel
// button is pressed by Escape (a back button, a popup's way out).
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& data) override;
    // Raises OnClick as a tap would (when interactable).
    void Press();
    bool Activate() override;

    bool SubmitsOnEnter() const { return _submitsOnEnter; }
    void SetSubmitsOnEnter(bool value) { _submitsOnEnter = value; }
    bool CancelsOnEscape() const { return _cancelsOnEscape; }
    void SetCancelsOnEscape(bool value) { _cancelsOnEscape = value; }

private:
    bool _submitsOnEnter = false;
    bool _cancelsOnEscape = false;
};

} // namespace Engine
