#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace Engine {

// A control that raises OnClick when pressed and released on it while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& data) override;
    // Raises OnClick as a tap would (when interactable).
    void Press();
};

} // namespace Engine
