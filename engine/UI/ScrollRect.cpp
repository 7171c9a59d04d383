/*
 * Moves a content object behind a viewport by dragging, wheel or code. Drag and wheel input work
 * out where the content would stand if it had no ends, and HoldContentAt corrects that place with
 * CalculateOffset. LateUpdate measures the speed while the content is held, then lets it coast or
 * spring back. Bounds are compared in the viewport's frame, with its bottom-left corner at the
 * origin, while the move itself is written to the content's anchored position. A drag that
 * OnBeginDrag routes to a parent stays there until OnEndDrag.
 */
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/SceneObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/ExecuteEvents.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

namespace {

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled past an end moves for a pull of overStretching: less and less, never
// more than the viewport's size.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // For a view of 100, a pull of 100 moves the content about 35 and a pull of 300 about 62; the
    // result nears 100 without reaching it.
    const float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

// A critically damped spring towards target that takes about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). It stays between 0 and 1 for a step of any length, so a slow frame
    // cannot make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0) == (output > target)) {
        // The target was passed from either side: output above it when coming from below, or at or
        // below it when coming from above.
        output = target;
        velocity = 0;
    }
    return output;
}

} // namespace

// Without a viewport object the scroll view's own rectangle serves as the view.
SceneObject& ScrollRect::Viewport() const
{
    SceneObject* viewport = _viewport.Get();
    return viewport ? *viewport : Object();
}

SceneObject* ScrollRect::Parent() const { return Object().Parent(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const { return {{0, 0}, Viewport().Rect().Size()}; }

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    SceneObject* content = _content.Get();
    if (!content)
        return {};
    const Matrix2D view = Viewport().Rect().WorldFromLocal();
    if (!view.IsInvertible())
        return {};
    const Vector2 size = content->Rect().Size();
    // Going through the canvas takes in scale and rotation on both sides; the result is the
    // upright box around the content, in the viewport's frame.
    const Engine::Rect box = (view.Inverted() * content->Rect().WorldFromLocal()).MapBounds({0, 0, size.x, size.y});
    Vector2 center = box.Center();
    Vector2 extent = box.Size();
    // Content smaller than the view rests where its pivot says: a top pivot keeps it at the top.
    const Vector2 viewSize = ViewBounds().Size();
    const Vector2 pivot = content->Rect().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = On(viewSize, axis) - On(extent, axis);
        if (excess > 0) {
            // Widens the box to the view on the side away from the pivot. With a view of 100 and
            // content of 60 resting at 40 to 100 under a top pivot, the excess is 40, the centre
            // goes from 70 to 50 and the box becomes 0 to 100. It then matches the view, so no
            // correction pulls the content down.
            On(center, axis) -= excess * (On(pivot, axis) - 0.5f);
            On(extent, axis) = On(viewSize, axis);
        }
    }
    return {center - extent / 2, center + extent / 2};
}

// Gives the correction that, added to a planned move of delta, makes the content cover the view
// again; zero if it already does. With a view of 0 to 100 and content of 0 to 300, a move of 20
// would open a gap at the low end, and the answer is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
        return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    if (_horizontal) {
        const float minOffset = view.min.x - (content.min.x + delta.x);
        const float maxOffset = view.max.x - (content.max.x + delta.x);
        // Gaps within 0.001 count as rounding; without that margin the spring in LateUpdate could
        // keep chasing them.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        const float minOffset = view.min.y - (content.min.y + delta.y);
        const float maxOffset = view.max.y - (content.max.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    SceneObject* content = _content.Get();
    if (!content)
        return;
    const Vector2 current = content->Rect().AnchoredPosition();
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    // Listeners hear of real moves only, and the position is written before the event, so they
    // read the new one.
    if (position == current)
        return;
    content->Rect().SetAnchoredPosition(position);
    OnValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollRect::LocalCursor(Vector2 canvasPoint) const
{
    const Matrix2D view = Viewport().Rect().WorldFromLocal();
    return view.IsInvertible() ? view.Inverted().Map(canvasPoint) : Vector2{};
}

float ScrollRect::NormalizedOnAxis(int axis) const
{
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = On(content.Size(), axis) - On(view.Size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0)
        return On(view.min, axis) > On(content.min, axis) ? 1.0f : 0.0f;
    // 0 means the content's low end is at the view's low end, 1 the same for the high ends.
    // Content from -50 to 250 in a view of 0 to 100 hides 200, which gives 50 / 200 = 0.25.
    return (On(view.min, axis) - On(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis)
{
    SceneObject* content = _content.Get();
    if (!content)
        return;
    // The content may just have been filled: measure it as laid out.
    if (LayoutRebuilder::HasPending())
        LayoutRebuilder::Run();
    const Bounds view = ViewBounds();
    const Bounds box = ContentBounds();
    const float hidden = On(box.Size(), axis) - On(view.Size(), axis);
    // The reverse of NormalizedOnAxis: a value of 0.25 with 200 hidden puts the content's low end
    // at -50. The anchored position then shifts by the distance from the present low end.
    const float targetMin = On(view.min, axis) - value * hidden;
    Vector2 position = content->Rect().AnchoredPosition();
    const float wanted = On(position, axis) + targetMin - On(box.min, axis);
    if (std::fabs(On(position, axis) - wanted) > 0.01f) {
        // Writes the position directly rather than through SetContentAnchoredPosition, so code can
        // also place an axis that the user cannot scroll.
        On(position, axis) = wanted;
        content->Rect().SetAnchoredPosition(position);
        // Leftover speed would carry the content away from the place just set.
        On(_velocity, axis) = 0;
        OnValueChanged.Raise(NormalizedPosition());
    }
}

ScrollRect::Beyond ScrollRect::HiddenBeyond() const
{
    // An axis that does not scroll reports zero, however far the content reaches.
    Beyond beyond;
    if (!_content)
        return beyond;
    const Bounds view = ViewBounds();
    const Bounds box = ContentBounds();
    if (_horizontal) {
        beyond.left = std::max(0.0f, view.min.x - box.min.x);
        beyond.right = std::max(0.0f, box.max.x - view.max.x);
    }
    if (_vertical) {
        beyond.bottom = std::max(0.0f, view.min.y - box.min.y);
        beyond.top = std::max(0.0f, box.max.y - view.max.y);
    }
    return beyond;
}

void ScrollRect::ScrollToShow(const RectTransform& target)
{
    SceneObject* content = _content.Get();
    // Moving the content shifts only what is below it, so another target could not be brought into
    // view.
    if (!content || !target.Object().IsDescendantOf(content))
        return;
    if (LayoutRebuilder::HasPending())
        LayoutRebuilder::Run();
    const Matrix2D view = Viewport().Rect().WorldFromLocal();
    if (!view.IsInvertible())
        return;
    const Vector2 size = target.Size();
    const Engine::Rect box = (view.Inverted() * target.WorldFromLocal()).MapBounds({0, 0, size.x, size.y});
    const Bounds shown = ViewBounds();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical))
            continue;
        // ShowRoom is the margin left around the target. A target that fits is moved just far
        // enough: in a view of 0 to 100, a low end of -30 gives a move of 30. One too large for
        // the view is lined up at its start, the left or the top.
        const float low = On(box.Min(), axis) - ShowRoom;
        const float high = On(box.Max(), axis) + ShowRoom;
        const float viewLow = On(shown.min, axis);
        const float viewHigh = On(shown.max, axis);
        // Canvas units grow upwards: the top of a column is its high end, the left of a row its low end.
        if (high - low > viewHigh - viewLow)
            On(delta, axis) = axis == 0 ? viewLow - low : viewHigh - high;
        else if (low < viewLow)
            On(delta, axis) = viewLow - low;
        else if (high > viewHigh)
            On(delta, axis) = viewHigh - high;
    }
    if (delta == Vector2{})
        return;
    // Near an end of the content the margin can ask for more than there is; this trims the move so
    // that no gap opens.
    delta += CalculateOffset(delta);
    _velocity = {};
    SetContentAnchoredPosition(content->Rect().AnchoredPosition() + delta);
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    // The axes are set one after the other, so listeners may be called twice, the first time with
    // only x in place.
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    // A finger on the content catches it, and ends a wheel scroll.
    _velocity = {};
    _wheelScrolling = false;
    if (_routesCrossAxisDrags) {
        // Who takes the drag is not known until it begins, so the handler above is told of the
        // press as well.
        ExecuteEvents::ExecuteHierarchy<InitializePotentialDragHandler>(
            Parent(), [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    _routing = false;
    if (_routesCrossAxisDrags) {
        const Vector2 moved = data.position - data.pressPosition;
        // The larger movement decides: in a list that only scrolls vertically, a move of (30, 10)
        // goes across. An exact diagonal does not.
        const bool acrossHorizontally = !_horizontal && std::fabs(moved.x) > std::fabs(moved.y);
        const bool acrossVertically = !_vertical && std::fabs(moved.y) > std::fabs(moved.x);
        // Routing needs a drag handler above; without one this view keeps the drag.
        _routing = (acrossHorizontally || acrossVertically) && ExecuteEvents::GetEventHandler<DragHandler>(Parent());
    }
    if (_routing) {
        ExecuteEvents::ExecuteHierarchy<BeginDragHandler>(Parent(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        return;
    }
    SceneObject* content = _content.Get();
    if (!content)
        return;
    // The two starting points belong together. Taking the pointer's present place rather than the
    // press point keeps the content from jumping by the distance moved before the drag began.
    _pointerStart = LocalCursor(data.position);
    _contentStart = content->Rect().AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (_routing) {
        ExecuteEvents::ExecuteHierarchy<DragHandler>(Parent(), [&](DragHandler& h) { h.OnDrag(data); });
        return;
    }
    if (!_dragging || !_content)
        return;
    // Measured from the start of the drag, not added up per event, so the content meets the
    // pointer again after being pulled past an end and back.
    HoldContentAt(_contentStart + (LocalCursor(data.position) - _pointerStart));
}

void ScrollRect::HoldContentAt(Vector2 unstretched)
{
    SceneObject* content = _content.Get();
    if (!content)
        return;
    Vector2 position = unstretched;
    // CalculateOffset expects a move relative to where the content is now, hence the subtraction.
    const Vector2 offset = CalculateOffset(position - content->Rect().AnchoredPosition());
    position += offset;
    // The offset has brought the content fully back to its end; elastic movement gives part of the
    // pull back. Pulled 100 past an end of a 100 view, it shows about 35 past it.
    if (_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    SceneObject* content = _content.Get();
    // A finger or the mouse button already holds the content.
    if (!content || _dragging)
        return;
    Vector2 delta = data.scrollDelta;
    // Equal amounts count as vertical.
    const bool mostlyHorizontal = std::fabs(delta.x) > std::fabs(delta.y);
    const bool across = (!_horizontal && mostlyHorizontal) || (!_vertical && !mostlyHorizontal);
    if (across && _routesCrossAxisDrags && ExecuteEvents::GetEventHandler<ScrollHandler>(Parent())) {
        ExecuteEvents::ExecuteHierarchy<ScrollHandler>(Parent(), [&](ScrollHandler& h) { h.OnScroll(data); });
        return;
    }
    // The scroll is given as content movement, so the sign flips: content going up by 30 becomes
    // content going left by 30.
    if (across && !_vertical) {
        // A mouse has only a vertical wheel: turning it down shows what lies further right.
        delta = {-delta.y, 0};
    }
    // The first event of a gesture takes the content's present place as its start; later ones add
    // to the unstretched position, as a drag does.
    if (!_wheelScrolling) {
        _wheelScrolling = true;
        _wheelFlick = true;
        _wheelPosition = content->Rect().AnchoredPosition();
        _velocity = {};
    }
    // One notch in a gesture is enough to make it a series of steps rather than a flick.
    _wheelFlick = _wheelFlick && data.scrollContinuous;
    // Each event restarts the wait after which LateUpdate considers the gesture over.
    _wheelIdle = 0;
    _wheelPosition += delta;
    HoldContentAt(_wheelPosition);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (_routing) {
        // Cleared before the call, so the routed drag is already over here when the parent's
        // handler runs.
        _routing = false;
        ExecuteEvents::ExecuteHierarchy<EndDragHandler>(Parent(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
        return;
    }
    // The speed is left alone: the next LateUpdate coasts or springs on with what was measured
    // during the drag.
    _dragging = false;
}

void ScrollRect::OnDisable()
{
    // A drag cut short by the view going away never tells its end.
    _dragging = false;
    _routing = false;
    _wheelScrolling = false;
    // Without this the content would resume coasting when enabled again.
    _velocity = {};
}

void ScrollRect::LateUpdate()
{
    SceneObject* content = _content.Get();
    const float deltaTime = Time::DeltaTime();
    // A stopped clock moves nothing, and the speed measurement below divides by deltaTime.
    if (!content || deltaTime <= 0)
        return;
    if (_wheelScrolling) {
        _wheelIdle += deltaTime;
        if (_wheelIdle >= WheelGestureEnd) {
            _wheelScrolling = false;
            // Wheel notches are steps: only a touchpad flick coasts on.
            if (!_wheelFlick)
                _velocity = {};
        }
    }
    const bool held = _dragging || _wheelScrolling;
    const Vector2 current = content->Rect().AnchoredPosition();
    // With no planned move this tells how far the content stands past an end right now.
    const Vector2 offset = CalculateOffset({});
    if (!held && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = On(_velocity, axis);
            if (_movementType == MovementType::Elastic && On(offset, axis) != 0) {
                // The spring aims at the end itself, current plus offset, and starts from the
                // coasting speed, so running past an end turns into the pull back without a jolt.
                On(position, axis) = SmoothDamp(On(current, axis), On(current, axis) + On(offset, axis), speed,
                                                _elasticity, deltaTime);
                if (std::fabs(speed) < 1)
                    speed = 0;
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the slowing independent of the frame
                // rate: at a rate of 0.1, a speed of 100 is 10 after a second, however many frames
                // that took.
                speed *= std::pow(_decelerationRate, deltaTime);
                // Below one unit a second the content counts as stopped; the decay alone would
                // approach zero for a long time.
                if (std::fabs(speed) < 1)
                    speed = 0;
                On(position, axis) += speed * deltaTime;
            } else {
                speed = 0;
            }
        }
        // Clamped content may not show a gap even for a frame, so the coasting step is corrected
        // before it is written.
        if (_movementType == MovementType::Clamped)
            position += CalculateOffset(position - current);
        SetContentAnchoredPosition(position);
    }
    if (held && _inertia) {
        // Input moves the content between frames, so the speed comes from the distance since the
        // last LateUpdate.
        const Vector2 measured = (content->Rect().AnchoredPosition() - _previousPosition) / deltaTime;
        // Blending evens out jerky input. A frame of 0.02 seconds closes a fifth of the gap to the
        // measured speed, and one of 0.1 or more takes it whole. Holding still before letting go
        // thus lets the speed die away.
        _velocity = Vector2::Lerp(_velocity, measured, std::min(1.0f, deltaTime * 10));
    }
    // Recorded whether or not the content is held, so that the first held frame does not measure
    // an old move as speed.
    _previousPosition = content->Rect().AnchoredPosition();
}

} // namespace Engine
