#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace Engine {

class Graphic;

// An on/off switch: a click flips it. Its graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;
    // Enter flips it, as a click does.
    bool Activate() override;

private:
    void Set(bool on, bool notify);

    bool _isOn = false;
    Handle<Graphic> _graphic;
};

} // namespace Engine
