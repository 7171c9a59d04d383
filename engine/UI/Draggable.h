#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Vector2.h"
#include "engine/UI/InputHandlers.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {

class CanvasGroup;
class DropTarget;
class RectTransform;

// Lets the pointer carry its object (a card, a part of a picture) and drop it on a DropTarget.
// When pressed it notes where the object stands (its parent and canvas position). Dragged, what it
// carries (the object, or a floating copy standing in for it) follows the pointer at the offset it
// was taken at: it moves by the pointer's movement in canvas units, along the free axes, whatever
// the canvas scale or its parents' scale. While dragged the object lets the pointer through (its
// CanvasGroup, added when it has none), so that the target under the finger hears the drop.
// Released over a target, the target hears of it first; released anywhere else, the object goes
// back where it was pressed unless told otherwise. OnDragEnded comes last, once the object takes
// the pointer again: a game changes the object there.
class Draggable : public Component, public InitializePotentialDragHandler, public BeginDragHandler, public DragHandler,
                  public EndDragHandler {
public:
    // Set by the template:
    // What follows the pointer; the object itself when null. A floating copy lets the pointer
    // through itself, as the object does while dragged.
    RectTransform* _carried = nullptr;
    bool _horizontal = true;
    bool _vertical = true;
    // Released away from every target, the object goes back where it was pressed.
    bool _returnsToStart = true;

    bool IsDragged() const { return _dragged; }
    // Where the object stood when it was last pressed.
    SceneObject* StartParent() const { return _startParent.Get(); }
    Vector2 StartPosition() const { return _startPosition; }
    // Back under the parent it was pressed in (at the end of its children when it had left it)
    // and where it stood.
    void ReturnToStart();

    Event<> OnPressed;
    Event<> OnDragStarted;
    // The target it was released over, or null.
    Event<DropTarget*> OnDragEnded;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    friend class DropTarget;

    RectTransform& Carried() const;

    CanvasGroup* _canvasGroup = nullptr;
    bool _dragged = false;
    int _pointerId = 0;
    bool _blockedBefore = true;
    Handle<SceneObject> _startParent;
    Vector2 _startPosition;
    // From the pointer to what it carries, at the start of the drag.
    Vector2 _grabOffset;
    Handle<DropTarget> _droppedOn;
};

} // namespace Engine
