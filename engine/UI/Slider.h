#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/InputHandlers.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/Selectable.h"

namespace Engine {

// A value from 0 to 1 chosen along a track, left to right. A press on the track jumps to that
// point; a press on the handle keeps the handle where it is under the finger; a drag moves it.
// The fill rectangle spans its parent from the left edge to the value and the handle sits at the
// value, both by their anchors and over their parents' whole height (their size deltas add to
// it). The handle's parent (or else the fill's) is the track the pointer is measured against.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    SceneObject* FillRect() const { return _fill.Get(); }
    void SetFillRect(SceneObject* fill);
    SceneObject* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(SceneObject* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    SceneObject& Track() const;
    // The pointer's distance along the track, in the track's own units from its left edge.
    float AlongTrack(Vector2 canvasPoint) const;
    void FollowPointer(Vector2 canvasPoint);

    float _value = 0;
    float _grabOffset = 0;
    Handle<SceneObject> _fill;
    Handle<SceneObject> _handle;
};

} // namespace Engine
