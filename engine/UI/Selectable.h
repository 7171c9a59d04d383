#pragma once

#include <cstdint>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {

class Graphic;

// Base of the controls: an interactable flag (also governed by canvas groups above) and a colour
// tint of its target graphic for the normal, highlighted, pressed and disabled states.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler,
                   public PointerEnterHandler, public PointerExitHandler {
public:
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // The own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    bool IsPressed() const { return _pressed; }
    // What Enter does to the control while it has the keyboard (a button's click); false when
    // it has nothing to do, and Enter then goes on to the form's submit button.
    virtual bool Activate() { return false; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    // A canvas group above may change its interactable flag at any time: the look follows.
    void Update() override;
    void ApplyState();

private:
    // What the canvas groups above allow, worked out again only when the scene's inherited state
    // changed: the look's check runs for every control on every frame.
    bool GroupsAllowInteraction() const;

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _shownInteractable = true;
    mutable bool _groupsAllow = true;
    mutable std::uint64_t _groupsVersion = 0;
    Handle<Graphic> _targetGraphic;
    ColorBlock _colors;
};

} // namespace Engine
