#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/UI/InputHandlers.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {

// Scrolls a content rectangle inside a viewport by dragging, horizontally, vertically or both.
// Released content goes on with its speed, slowing down (inertia); content pulled past an end
// stretches with resistance and springs back (elastic), or stops at the end (clamped).
// A content smaller than the viewport rests where its pivot puts it.
//
// With cross-axis routing, a drag mostly along an axis the view does not scroll goes to the
// nearest ancestor that handles drags instead (a horizontal list inside a vertical page: a
// vertical drag on the list scrolls the page).
//
// The mouse wheel and a touchpad's two-finger scroll move the content as a drag would, a scroll
// gesture lasting until no scroll has come for WheelGestureEnd seconds: pulled past an end it
// stretches and then springs back; a touchpad flick coasts on with inertia, a wheel notch is a
// step and does not. Across the view's axis a scroll goes to the enclosing scroll view when drags
// are routed, else a horizontal-only view turns with the wheel.
class ScrollRect : public Component, public InitializePotentialDragHandler, public BeginDragHandler,
                   public DragHandler, public EndDragHandler, public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static constexpr float WheelGestureEnd = 0.1f;
    // The room ScrollToShow leaves beside its target, in canvas units.
    static constexpr float ShowRoom = 30;

    SceneObject* Content() const { return _content.Get(); }
    void SetContent(SceneObject* content) { _content = content; }
    // The visible window over the content: the viewport object, or the scroll view's own object.
    SceneObject& Viewport() const;
    void SetViewport(SceneObject* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds the elastic spring takes, roughly, to bring the content back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // Fraction of the speed left after one second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    bool RoutesCrossAxisDrags() const { return _routesCrossAxisDrags; }
    void SetRoutesCrossAxisDrags(bool value) { _routesCrossAxisDrags = value; }

    // Canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    // Stops the coasting and the spring where the content is now.
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }
    // Whether a wheel or touchpad scroll is moving the content.
    bool IsWheelScrolling() const { return _wheelScrolling; }
    // Whether the drag in progress went to an ancestor.
    bool IsRoutingDrag() const { return _routing; }

    // Raised with the normalized position each time the view moves its content: by a drag, the
    // wheel, coasting, the spring back or a position set in code. Followers (a frozen column
    // beside a grid) read the content's position from it.
    Event<Vector2> OnValueChanged;

    // How far the content reaches past the view at each end, in canvas units, on the axes the
    // view scrolls (0 elsewhere): what scrolling would still bring into view.
    struct Beyond {
        float left = 0;
        float right = 0;
        float bottom = 0;
        float top = 0;
    };
    Beyond HiddenBeyond() const;

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // Moves the content the least that brings the target (a rectangle inside it) into view, with
    // a little room beside it, without passing the content's ends; a target larger than the view
    // shows its top or left end. Nothing moves for a target outside the content.
    void ScrollToShow(const RectTransform& target);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };

    // Both rectangles in the viewport's own frame.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content, moved by delta, would be from resting inside the viewport.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    // Puts the content where a pointer holding it would: unstretched is where it would be with no
    // ends, which stretch it with resistance (elastic) or stop it (clamped).
    void HoldContentAt(Vector2 unstretched);
    Vector2 LocalCursor(Vector2 canvasPoint) const;
    SceneObject* Parent() const;

    Handle<SceneObject> _content;
    Handle<SceneObject> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    bool _routesCrossAxisDrags = false;

    Vector2 _velocity;
    bool _dragging = false;
    bool _routing = false;
    bool _wheelScrolling = false;
    bool _wheelFlick = false;
    float _wheelIdle = 0;
    Vector2 _wheelPosition;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
};

} // namespace Engine
