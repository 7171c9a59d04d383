/*
 * Runs one drag from press to release. The press records the start, the begin event takes the grab
 * offset and opens the object to raycasts, and moves apply that offset. At release a DropTarget
 * has already recorded itself in _droppedOn, which decides whether the object goes back.
 */
#include "engine/UI/Draggable.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

void Draggable::Awake()
{
    _canvasGroup = GetComponent<CanvasGroup>();
    if (!_canvasGroup)
        _canvasGroup = Object().AddComponent<CanvasGroup>();
}

RectTransform& Draggable::Carried() const { return _carried ? *_carried : Rect(); }

void Draggable::OnInitializePotentialDrag(PointerEventData& data)
{
    // A second finger does not take a card the first one carries.
    if (_dragged)
        return;
    _pointerId = data.pointerId;
    _startParent = Object().Parent();
    _startPosition = Rect().WorldPosition();
    OnPressed.Raise();
}

void Draggable::OnBeginDrag(PointerEventData& data)
{
    if (_dragged || data.pointerId != _pointerId)
        return;
    _dragged = true;
    _droppedOn.Reset();
    // Kept so that the release restores a group that was already letting the pointer through.
    _blockedBefore = _canvasGroup->BlocksRaycasts();
    _canvasGroup->SetBlocksRaycasts(false);
    Handle<Draggable> alive(this);
    // A handler may set _carried to a floating copy here, so the offset is measured afterwards; it
    // may also destroy this component, hence the handle.
    OnDragStarted.Raise();
    if (!alive)
        return;
    // Taken where it was pressed, whatever the pointer did before the drag began.
    _grabOffset = Carried().WorldPosition() - data.pressPosition;
    OnDrag(data);
}

void Draggable::OnDrag(PointerEventData& data)
{
    if (!_dragged || data.pointerId != _pointerId)
        return;
    RectTransform& carried = Carried();
    const Vector2 now = carried.WorldPosition();
    Vector2 wanted = data.position + _grabOffset;
    // A locked axis keeps the carried object's current coordinate.
    if (!_horizontal)
        wanted.x = now.x;
    if (!_vertical)
        wanted.y = now.y;
    carried.SetWorldPosition(wanted);
}

void Draggable::OnEndDrag(PointerEventData& data)
{
    if (!_dragged || data.pointerId != _pointerId)
        return;
    _dragged = false;
    _canvasGroup->SetBlocksRaycasts(_blockedBefore);
    // Read before the reset, because the event below still has to pass the target on.
    DropTarget* target = _droppedOn.Get();
    _droppedOn.Reset();
    if (!target && _returnsToStart)
        ReturnToStart();
    OnDragEnded.Raise(target);
}

void Draggable::ReturnToStart()
{
    SceneObject* parent = _startParent.Get();
    // Reparenting comes first, so the world position set next is the one that holds.
    if (parent && Object().Parent() != parent)
        Object().SetParent(parent);
    Rect().SetWorldPosition(_startPosition);
}

} // namespace Engine
