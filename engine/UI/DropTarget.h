#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {

class Draggable;

// A place a Draggable can be dropped on (it needs a graphic that the pointer hits). It hears of
// the drop before the draggable ends its drag.
class DropTarget : public Component, public DropHandler {
public:
    Event<Draggable&> OnDropped;

    void OnDrop(PointerEventData& data) override;
};

} // namespace Engine
