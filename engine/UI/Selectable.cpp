/*
 * Keeps the pressed and hovered flags of a control and shows their result as one tint on its
 * target graphic. The pointer handlers and setters change their own field first and then call
 * ApplyState, which picks the colour. Update covers changes made by canvas groups above, which
 * call nothing here.
 */
#include "engine/UI/Selectable.h"

#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool value)
{
    if (_interactable == value)
        return;
    _interactable = value;
    if (!value)
        _pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const { return _interactable && GroupsAllowInteraction(); }

bool Selectable::GroupsAllowInteraction() const
{
    const std::uint64_t version = GetScene().InheritanceVersion();
    // The cached answer holds while the scene's version stays the same, so the groups above are
    // asked once per change.
    if (_groupsVersion != version) {
        _groupsAllow = CanvasGroup::AllowsInteraction(Object());
        _groupsVersion = version;
    }
    return _groupsAllow;
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _targetGraphic = graphic;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors)
{
    _colors = colors;
    ApplyState();
}

void Selectable::OnDisable()
{
    // No tint is applied here; OnEnable does that from the cleared flags.
    _pressed = false;
    _hovered = false;
}

void Selectable::Update()
{
    if (IsInteractable() != _shownInteractable)
        ApplyState();
}

void Selectable::ApplyState()
{
    _shownInteractable = IsInteractable();
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic)
        return;
    // The order is the priority: a control both hovered and pressed shows pressed, and a disabled
    // one ignores both flags.
    const Color& tint = !IsInteractable() ? _colors.disabled
                        : _pressed        ? _colors.pressed
                        : _hovered        ? _colors.highlighted
                                          : _colors.normal;
    graphic->SetTint(tint);
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable())
        return;
    _pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    _pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _hovered = false;
    ApplyState();
}

} // namespace Engine
