/*
 * Turns queued pointer and key input into calls on the handlers of scene objects. Queue only
 * stores; DispatchQueued hands each item to the current system, whose Process overloads do the
 * rest. Pointer input is raycast through the canvases, and per-pointer data carries the press,
 * drag and click state from Down through Move to Up. Key input goes to keyboard navigation, the
 * selected object or the main buttons. Handlers can destroy objects or change the selection, so
 * what must outlive a call is kept in handles and read again.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>
#include <vector>

#include <variant>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ExecuteEvents.h"
#include "engine/UI/FocusScope.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/InputHandlers.h"
#include "engine/UI/KeyboardNavigation.h"
#include "engine/UI/Mask.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Selectable.h"

namespace Engine {

namespace {

// In order of enabling: the last one is current, and when it is disabled the one before it takes
// over again.
std::vector<EventSystem*>& EnabledSystems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

using AnyInput = std::variant<PointerInput, KeyInput>;

// One queue for both kinds, so a click and a key press are handled in the order they arrived.
std::vector<AnyInput>& PendingInput()
{
    static std::vector<AnyInput> input;
    return input;
}

bool Hits(SceneObject& object, Vector2 point)
{
    bool hasTarget = false;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->Enabled() && graphic->RaycastTarget()) {
            hasTarget = true;
            break;
        }
    }
    // The graphic only makes the object a target; the area tested is the object's whole rectangle.
    return hasTarget && object.Rect().ContainsWorldPoint(point);
}

// Walks the tree in reverse drawing order so that what is drawn last is found first.
void Collect(SceneObject& object, Vector2 point, std::vector<SceneObject*>& hits)
{
    if (!object.ActiveSelf())
        return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled() && !group->BlocksRaycasts())
            return;
    }
    // Outside an enabled mask neither the object nor its descendants can be hit.
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->Enabled() && !object.Rect().ContainsWorldPoint(point))
        return;
    const auto& children = object.Children();
    // Children are drawn over their parent, so they are collected before it.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        Collect(**it, point, hits);
    if (Hits(object, point))
        hits.push_back(&object);
}

} // namespace

EventSystem* EventSystem::Current()
{
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable()
{
    auto& systems = EnabledSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // A press that began before the block must not turn into a click after it.
    ReleaseAll();
}

void EventSystem::OnDestroy()
{
    auto& systems = EnabledSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::Queue(const PointerInput& input) { PendingInput().emplace_back(input); }

void EventSystem::Queue(const KeyInput& input) { PendingInput().emplace_back(input); }

void EventSystem::DispatchQueued()
{
    std::vector<AnyInput> input;
    // Input queued by a handler goes into the emptied queue and waits for the next dispatch, and
    // the loop's own list cannot change under it.
    input.swap(PendingInput());
    for (const AnyInput& event : input) {
        // Looked up for each item, because a handler may enable or disable a system. With none
        // enabled the item is dropped.
        if (EventSystem* system = Current())
            std::visit([system](const auto& item) { system->Process(item); }, event);
    }
}

void EventSystem::SetSelected(SceneObject* object)
{
    if (_selecting) {
        // A select or deselect handler asking for another selection would interleave the two.
        Log::Warning("A selection was asked while another selection was being made; it is ignored");
        return;
    }
    if (_selected.Get() == object)
        return;
    // A plain selection hides the focus mark; Focus turns it on again once the selection has
    // succeeded.
    _focusVisible = false;
    _selecting = true;
    SceneObject* previous = _selected.Get();
    // Stored before the handlers run, so both of them already see the new selection.
    _selected = object;
    ExecuteEvents::Execute<DeselectHandler>(previous, [](DeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

void EventSystem::Focus(SceneObject* object)
{
    SetSelected(object);
    // The request may have been refused or the object destroyed by a handler; then nothing is
    // marked or scrolled. An object that was already selected passes, and its mark becomes
    // visible.
    if (!object || _selected.Get() != object)
        return;
    _focusVisible = true;
    // Innermost view first: an outer one then shows the control where the inner one put it.
    const Handle<SceneObject> alive(object);
    Selectable* control = object->GetComponent<Selectable>();
    RectTransform& shape = control ? KeyboardNavigation::Shape(*control).Rect() : object->Rect();
    for (SceneObject* holder = object->Parent(); holder && alive; holder = holder->Parent()) {
        if (ScrollRect* scroll = holder->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled())
            scroll->ScrollToShow(shape);
    }
}

void EventSystem::Process(const KeyInput& input)
{
    switch (input.key) {
    case Key::Tab:
        // Control with Tab is left to the selected object as an ordinary key.
        if (input.control)
            break;
        if (Selectable* next = KeyboardNavigation::Next(KeyboardNavigation::Controls(), _selected.Get(), input.shift))
            Focus(&next->Object());
        // Tab is used up even when there is nowhere to go.
        return;
    case Key::Enter:
        Submit(input);
        return;
    case Key::Escape:
        Cancel();
        return;
    default:
        break;
    }
    // OnUnclaimedKey gets only keys for which the selected object has no handler.
    if (!ExecuteEvents::Execute<KeyHandler>(_selected.Get(), [&](KeyHandler& h) { h.OnKey(input); }))
        OnUnclaimedKey.Raise(input);
}

void EventSystem::Submit(const KeyInput& input)
{
    Handle<SceneObject> focused(_selected.Get());
    // A control outside the active scope, such as one behind a popup, does not get the key.
    if (focused && !KeyboardNavigation::InActiveScope(*focused))
        focused.Reset();
    if (SceneObject* object = focused.Get()) {
        // Activate returns false for a control that cannot act now, and the key then goes on to
        // the object's key handlers and the submit button.
        if (Selectable* control = object->GetComponent<Selectable>(); control && control->Activate())
            return;
        // A field ends its edit first, so that the form reads its final text.
        ExecuteEvents::Execute<KeyHandler>(object, [&](KeyHandler& h) { h.OnKey(input); });
    }
    // Read from the handle again, since the key handler may have destroyed the object.
    if (Button* submit = KeyboardNavigation::SubmitButton(focused.Get()))
        submit->Press();
}

void EventSystem::Cancel()
{
    if (SceneObject* focused = _selected.Get(); focused && KeyboardNavigation::InActiveScope(*focused))
        SetSelected(nullptr);
    // A cancel button comes before the scope's own OnCancel, so just one of them answers.
    if (Button* cancel = KeyboardNavigation::CancelButton())
        cancel->Press();
    else if (FocusScope* scope = KeyboardNavigation::ActiveScope())
        scope->OnCancel.Raise();
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 canvasPoint)
{
    std::vector<Canvas*> canvases;
    for (Scene* scene : Scene::All()) {
        for (SceneObject* root : scene->Roots()) {
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                canvases.push_back(canvas);
        }
    }
    // Higher orders come first, and canvases of equal order keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    std::vector<SceneObject*> hits;
    for (Canvas* canvas : canvases) {
        if (canvas->IsActiveAndEnabled())
            Collect(canvas->Object(), canvasPoint, hits);
    }
    return hits;
}

SceneObject* EventSystem::Raycast(Vector2 canvasPoint)
{
    const std::vector<SceneObject*> hits = RaycastAll(canvasPoint);
    return hits.empty() ? nullptr : hits.front();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const
{
    const auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

// Compares the chain from the hit object up to its root with the previous one. Moving from A > B >
// C to A > D sends exits to C and B, then an enter to D; A stays hovered and hears nothing.
void EventSystem::UpdateHover(PointerEventData& data, SceneObject* hit)
{
    std::vector<Engine::Handle<SceneObject>>& hovered = _hovered[data.pointerId];
    std::vector<SceneObject*> now;
    for (SceneObject* object = hit; object; object = object->Parent())
        now.push_back(object);
    // Exits first, for the objects no longer under the pointer, innermost first.
    const std::vector<Engine::Handle<SceneObject>> before = hovered;
    for (const Engine::Handle<SceneObject>& old : before) {
        SceneObject* object = old.Get();
        if (object && std::find(now.begin(), now.end(), object) == now.end())
            ExecuteEvents::Execute<PointerExitHandler>(object,
                                                       [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Enters run from the outermost object inwards, the reverse of the exits.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        const bool was = std::any_of(before.begin(), before.end(),
                                     [&](const Engine::Handle<SceneObject>& h) { return h.Get() == *it; });
        if (!was)
            ExecuteEvents::Execute<PointerEnterHandler>(*it,
                                                        [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    hovered.clear();
    for (SceneObject* object : now)
        hovered.emplace_back(object);
}

// Ends presses and drags without a click or a drop, so a Draggable cut off here has no target and
// goes back to its start if it is set to.
void EventSystem::ReleaseAll()
{
    for (auto& [id, data] : _pointers) {
        if (SceneObject* press = data.pointerPress.Get())
            ExecuteEvents::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        if (data.dragging) {
            if (SceneObject* drag = data.pointerDrag.Get())
                ExecuteEvents::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.pointerPress.Reset();
        data.pointerDrag.Reset();
        data.dragging = false;
        data.eligibleForClick = false;
    }
}

void EventSystem::Process(const PointerInput& input)
{
    PointerEventData& data = _pointers[input.pointerId];
    data.pointerId = input.pointerId;
    // Taken before the stored position is overwritten.
    data.delta = input.position - data.position;
    data.position = input.position;
    data.used = false;
    SceneObject* hit = Raycast(input.position);
    data.pointerCurrentRaycast = hit;

    switch (input.phase) {
    case PointerInput::Phase::Down: {
        UpdateHover(data, hit);
        data.pressPosition = input.position;
        // A finger landing elsewhere has not moved there, so the jump from its last position is
        // discarded.
        data.delta = {};
        data.dragging = false;
        data.eligibleForClick = true;
        // Set before the potential-drag handlers run, so one of them can turn it off and have the
        // drag begin at the first move.
        data.useDragThreshold = true;
        // The edit in progress ends before the pressed control hears of the press.
        if (_selected && ExecuteEvents::GetEventHandler<SelectHandler>(hit) != _selected.Get()) {
            const Handle<SceneObject> hitAlive(hit);
            // Deselecting runs handlers that may destroy the hit object, so it is read back from
            // its handle.
            SetSelected(nullptr);
            hit = hitAlive.Get();
        }
        SceneObject* press = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
            hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
        if (!press)
            press = ExecuteEvents::GetEventHandler<PointerClickHandler>(hit);
        data.pointerPress = press;
        // Found apart from the press, so a button in a scrolling view can take the press while the
        // view takes the drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(hit);
        ExecuteEvents::Execute<InitializePotentialDragHandler>(
            data.pointerDrag.Get(), [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        break;
    }
    case PointerInput::Phase::Move: {
        UpdateHover(data, hit);
        SceneObject* drag = data.pointerDrag.Get();
        if (!drag)
            break;
        // The distance is measured from the press, not from the last event, so slow small moves
        // add up to a drag.
        if (!data.dragging &&
            (!data.useDragThreshold || (data.position - data.pressPosition).Length() >= _dragThreshold)) {
            ExecuteEvents::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
            // A drag is not a click: the pressed control lets go.
            if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
                ExecuteEvents::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
                data.pointerPress.Reset();
            }
            data.eligibleForClick = false;
        }
        // The handle is tested again because the begin handler may have destroyed the object. The
        // move that begins a drag also sends its first OnDrag.
        if (data.dragging && data.pointerDrag)
            ExecuteEvents::Execute<DragHandler>(data.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
        break;
    }
    case PointerInput::Phase::Up: {
        SceneObject* press = data.pointerPress.Get();
        if (press)
            ExecuteEvents::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(hit);
        // A click needs the release over the same handler that took the press, and no drag in
        // between.
        if (press && press == clickHandler && data.eligibleForClick) {
            ++data.clickCount;
            ExecuteEvents::Execute<PointerClickHandler>(press,
                                                        [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.dragging) {
            // The drop comes before the end of the drag: DropTarget sets _droppedOn here, and
            // Draggable::OnEndDrag reads it below.
            ExecuteEvents::ExecuteHierarchy<DropHandler>(hit, [&](DropHandler& h) { h.OnDrop(data); });
        }
        if (data.dragging && data.pointerDrag)
            ExecuteEvents::Execute<EndDragHandler>(data.pointerDrag.Get(),
                                                   [&](EndDragHandler& h) { h.OnEndDrag(data); });
        // Cleared after the handlers, which still read the drag state from the data.
        data.pointerPress.Reset();
        data.pointerDrag.Reset();
        data.dragging = false;
        data.eligibleForClick = false;
        // A finger leaves the screen; a mouse stays where it is.
        UpdateHover(data, input.pointerId == 0 ? hit : nullptr);
        break;
    }
    case PointerInput::Phase::Scroll:
        data.scrollDelta = input.scrollDelta;
        data.scrollContinuous = input.scrollContinuous;
        // The search starts at the object under the pointer and goes up, so the innermost scroll
        // handler gets the wheel.
        ExecuteEvents::ExecuteHierarchy<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(data); });
        break;
    }
}

} // namespace Engine
