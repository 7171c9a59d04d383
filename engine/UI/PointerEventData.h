#pragma once

#include "engine/Core/Handle.h"
#include "engine/Core/Vector2.h"

namespace Engine {

class SceneObject;

// What a pointer handler is told: where the pointer is (canvas units) and what it pressed.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    // The latest scroll: content movement in canvas units, and whether it follows fingers (a
    // touchpad) rather than wheel notches.
    Vector2 scrollDelta;
    bool scrollContinuous = false;
    // The object under the pointer when the event was raised (the graphic hit).
    Handle<SceneObject> pointerCurrentRaycast;
    // The object that received the press (the nearest press or click handler above the hit).
    Handle<SceneObject> pointerPress;
    // The object that receives the drag (the nearest drag handler above the press).
    Handle<SceneObject> pointerDrag;
    bool dragging = false;
    // Whether the drag waits for the pointer to move the event system's threshold; the object
    // told of the potential drag may turn it off.
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    int clickCount = 0;
    // A handler may mark the event used; later handlers may check it.
    bool used = false;
};

} // namespace Engine
