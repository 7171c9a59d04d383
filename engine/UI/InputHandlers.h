#pragma once

#include "engine/UI/KeyInput.h"
#include "engine/UI/PointerEventData.h"

namespace Engine {

// Interfaces a component implements to receive the event system's events beyond the pointer
// ones: the press that may turn into a drag, selection (the object the keyboard goes to) and keys.

// Told on the press, before any drag, by the object that would receive the drag. It may turn
// off the drag threshold (a slider follows the finger at once) or stop a running movement.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Keys and typed text, delivered to the selected object.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    virtual void OnKey(const KeyInput& input) = 0;
};

} // namespace Engine
