/*
 * Turns a pointer position into a value from 0 to 1 and shows it through the anchors of the fill
 * and handle. A press or drag passes through FollowPointer to Set, which clamps, redraws and then
 * notifies. The offset taken at the press is kept for the drags that follow it.
 */
#include "engine/UI/Slider.h"

#include <algorithm>

#include "engine/Core/SceneObject.h"

namespace Engine {

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetFillRect(SceneObject* fill)
{
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(SceneObject* handle)
{
    _handle = handle;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify)
{
    value = std::clamp(value, 0.0f, 1.0f);
    // Dragging on past an end clamps to the same value again, so listeners hear nothing more.
    if (_value == value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify)
        OnValueChanged.Raise(_value);
}

void Slider::UpdateVisuals()
{
    if (SceneObject* fill = _fill.Get())
        fill->Rect().SetAnchors({0, 0}, {_value, 1});
    if (SceneObject* handle = _handle.Get())
        handle->Rect().SetAnchors({_value, 0}, {_value, 1});
}

SceneObject& Slider::Track() const
{
    if (SceneObject* handle = _handle.Get(); handle && handle->Parent())
        return *handle->Parent();
    if (SceneObject* fill = _fill.Get(); fill && fill->Parent())
        return *fill->Parent();
    return Object();
}

float Slider::AlongTrack(Vector2 canvasPoint) const
{
    const Matrix2D world = Track().Rect().WorldFromLocal();
    // A track scaled to nothing has no inverse; the distance then counts as 0.
    return world.IsInvertible() ? world.Inverted().Map(canvasPoint).x : 0;
}

void Slider::FollowPointer(Vector2 canvasPoint)
{
    const float length = Track().Rect().Width();
    if (length <= 0)
        return;
    // With a track 200 long and a grab offset of 4, a pointer at 104 gives (104 - 4) / 200 = 0.5.
    SetValue((AlongTrack(canvasPoint) - _grabOffset) / length);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // A press on the bare track must not inherit the offset of an earlier grab.
    _grabOffset = 0;
    SceneObject* handle = _handle.Get();
    if (handle && handle->Rect().ContainsWorldPoint(data.position)) {
        // Held by the handle: the value moves only with the finger, not to it.
        const Engine::Rect box = handle->Rect().WorldRect();
        _grabOffset = AlongTrack(data.position) - AlongTrack(box.Center());
        return;
    }
    FollowPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    // The handle follows the finger from its first move.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data)
{
    if (IsActiveAndEnabled() && IsInteractable())
        FollowPointer(data.position);
}

} // namespace Engine
