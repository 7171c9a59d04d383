#pragma once

#include <map>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/UI/KeyInput.h"
#include "engine/UI/PointerEventData.h"

namespace Engine {

// One pointer action as a host reports it, in canvas units.
struct PointerInput {
    enum class Phase { Down, Move, Up, Scroll };
    // 0 is the mouse (it keeps hovering after a release); other ids are touches.
    int pointerId = 0;
    Phase phase = Phase::Down;
    Vector2 position;
    // For Scroll: how far the wheel or the fingers ask the content under the pointer to move, in
    // canvas units (y up: positive shows what lies further down).
    Vector2 scrollDelta;
    // For Scroll: the device follows the fingers (a touchpad) rather than turning in notches.
    bool scrollContinuous = false;
};

// Delivers pointer and keyboard input to the user interface: hit testing over every canvas
// (highest sorting order first, then the last drawn first), through canvas groups and masks, and
// the press, click, hover, drag, drop and scroll events. It keeps the selected object (the one
// being edited), which receives the keys; a press anywhere else deselects it before any press or
// click handler runs, so an edit always ends before the control pressed next reacts. While
// disabled, no touch or key reaches anything.
//
// The keyboard moves the selection too, within the part of the screen that holds it (see
// KeyboardNavigation and FocusScope): Tab and Shift+Tab go to the next and the previous control
// in reading order; Enter activates the selected control (a button's click) or, from a field or
// with nothing selected, presses the submit button; Escape ends the edit and presses the cancel
// button (or tells the scope). Other keys go to the selected object. A selection outside the part
// that holds the keyboard counts as none for these three keys.
class EventSystem : public Component {
public:
    // The event system that receives input: the last one enabled.
    static EventSystem* Current();

    // Hosts report input here; it is handled in the next frame's input step, in arrival order.
    static void Queue(const PointerInput& input);
    static void Queue(const KeyInput& input);
    // The input step of the frame loop.
    static void DispatchQueued();

    // The topmost object whose graphic the point hits, or null.
    static SceneObject* Raycast(Vector2 canvasPoint);
    // Every object hit, topmost first.
    static std::vector<SceneObject*> RaycastAll(Vector2 canvasPoint);

    // Distance in canvas units a pressed pointer moves before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float units) { _dragThreshold = units; }
    // The pressed object of a pointer, if any (tests and controls that follow their press).
    const PointerEventData* PointerData(int pointerId) const;

    // The selected object, or null. Selecting tells the old object's deselect handlers, then the
    // new object's select handlers.
    SceneObject* CurrentSelected() const { return _selected.Get(); }
    void SetSelected(SceneObject* object);
    // Gives the keyboard to the object as Tab does: it is selected, a focus indicator rings it
    // and the scroll views holding it scroll it into view.
    void Focus(SceneObject* object);
    // A key or typed text that no key handler of the selected object took (nothing selected
    // included), other than Tab, Enter and Escape: a screen that answers typing without a field
    // (a game's letters) hears it here, whichever event system is current.
    static inline Event<const KeyInput&> OnUnclaimedKey;

    // Whether the selection came from the keyboard (Tab, Focus) rather than a press.
    bool FocusVisible() const { return _focusVisible && _selected; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Process(const PointerInput& input);
    void Process(const KeyInput& input);
    void Submit(const KeyInput& input);
    void Cancel();
    void UpdateHover(PointerEventData& data, SceneObject* hit);
    void ReleaseAll();

    float _dragThreshold = 20;
    std::map<int, PointerEventData> _pointers;
    std::map<int, std::vector<Engine::Handle<SceneObject>>> _hovered;
    Handle<SceneObject> _selected;
    bool _selecting = false;
    bool _focusVisible = false;
};

} // namespace Engine
