/*
 * Records itself on the Draggable being dropped, then raises OnDropped; the Draggable reads that
 * record when its drag ends.
 */
#include "engine/UI/DropTarget.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/Draggable.h"

namespace Engine {

void DropTarget::OnDrop(PointerEventData& data)
{
    SceneObject* dragged = data.pointerDrag.Get();
    Draggable* draggable = dragged ? dragged->GetComponent<Draggable>() : nullptr;
    if (!draggable || !draggable->IsDragged())
        return;
    draggable->_droppedOn = this;
    OnDropped.Raise(*draggable);
}

} // namespace Engine
