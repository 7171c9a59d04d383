/*
 * Switches screens on request from the state channel. A request by type first becomes a screen
 * object, taken from the pool, from the screen on show or from a template; the switch then
 * finishes any running slides, records the active and previous screens, and makes the appear and
 * disappear calls around the movement. The screen that left goes to the pool after its last call.
 * Snapshot slides move one screen against a picture of itself and share the touch blocking and the
 * finishing of slides with ordinary switches.
 */
#include "app/Scripts/StateController.h"

#include <typeinfo>
#include <utility>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Scripts/State.h"
#include "app/Scripts/StateSource.h"
#include "app/Scripts/StatesPool.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Renderer.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"

namespace Sprout {

namespace {

// Moves along x only; the y the screen already has is kept.
void SetPosition(State& state, float x)
{
    Engine::RectTransform& rect = state.RectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

// Run by the controller, so that a screen that ends its own timed work leaves its slide alone.
Engine::TweenPtr Slide(Engine::RectTransform& rect, float to, StateController* controller)
{
    // No ease is set: slides use the tweens' default curve.
    Engine::TweenPtr slide = Engine::Tweens::MoveAnchoredX(rect, to, StateController::TRANSITION_TIME);
    slide->SetOwner(controller);
    return slide;
}

} // namespace

void StateController::Awake()
{
    // Registered ahead of the channel check, because the static snapshot slides need a controller
    // but not the channel.
    _instance = this;
    if (Engine::Guard::Refuses(!_stateEventChannel, *this, "no state channel"))
        return;
    Listen(_stateEventChannel->OnSetStateRequested, [this](State* state, Animation animation) { SetState(state, animation); });
    Listen(_stateEventChannel->OnSetStateRequestedWithType,
           [this](std::type_index type, Animation animation) { SetState(type, animation); });
    // The returned screen is dropped here; the asker gets it through GetStateFound on the channel.
    Listen(_stateEventChannel->OnGetStateRequested, [this](std::type_index type) { GetState(type); });
    // A plain callback field: the pool clearing is appended to whatever is there already.
    auto previous = _stateEventChannel->OnPollRefresh;
    // The callback stays on the channel after this component is destroyed, so it holds a handle
    // and then only runs the earlier callback.
    Engine::Handle<StateController> self(this);
    _stateEventChannel->OnPollRefresh = [previous, self] {
        if (previous)
            previous();
        if (StateController* controller = self.Get())
            controller->ClearStatePool();
    };
}

void StateController::OnDestroy()
{
    // If another controller has registered itself since, its registration must survive the
    // destruction of this one.
    if (_instance.Get() == this)
        _instance.Reset();
}

void StateController::ClearStatePool()
{
    if (_statesPool)
        _statesPool->ClearPool();
}

State* StateController::GetState(std::type_index type)
{
    State* state = _statesPool ? _statesPool->GetState(type) : nullptr;
    if (!state) {
        State* active = _activeState.Get();
        // Compares the exact dynamic type, so a screen of a derived class does not match its base.
        // Asking for the type on show returns that same object rather than building a second one.
        if (active && std::type_index(typeid(*active)) == type) {
            state = active;
        } else {
            // Throws for a type without a template; nothing has been added to the pool then.
            state = _stateTemplates->GetState(type, GetScene());
            _statesPool->Add(state);
        }
    }
    if (!state->IsInitialized)
        state->Initiliaze();
    _stateEventChannel->GetStateFound(state);
    return state;
}

// A switch by type therefore raises GetStateFound first and SetStateFound after it.
void StateController::SetState(std::type_index type, Animation animation) { SetState(GetState(type), animation); }

void StateController::SetState(State* state, Animation animation)
{
    if (Engine::Guard::Refuses(!state, "State is null"))
        return;
    // A slide still running ends first, so that it cannot park or hide the screen asked for now,
    // nor give touches back while the new slide runs.
    FinishPendingSlides();
    state->SetActive(true);
    // On the first switch there is no active screen, so the previous one stays empty and the new
    // screen slides in alone. Asking for the screen already on show makes both handles equal,
    // which TransitionStates treats as a case of its own.
    if (_activeState)
        _previousState = _activeState;
    _activeState = state;
    if (!state->IsInitialized)
        state->Initiliaze();
    _stateEventChannel->SetStateFound(state);
    TransitionStates(_activeState.Get(), _previousState.Get(), animation);
}

bool StateController::IsTransitioning() const
{
    return (_slideIn && _slideIn->IsActive()) || (_slideOut && _slideOut->IsActive());
}

void StateController::FinishPendingSlides()
{
    // Complete the slide-in first: a screen's did-appear comes before the old one's did-disappear.
    auto slideIn = std::move(_slideIn);
    // The members are emptied before any callback runs. A did-appear or completion callback that
    // asks for another switch then finds nothing pending, and the slides it starts are not caught
    // by this pass.
    auto slideOut = std::move(_slideOut);
    auto snapshots = std::exchange(_snapshotSlides, {});
    if (slideIn)
        slideIn->Complete();
    if (slideOut)
        slideOut->Complete();
    for (const Engine::TweenPtr& slide : snapshots) {
        // Snapshot slides that ended by themselves stay listed until the next snapshot slide
        // prunes them, so they are skipped here.
        if (slide->IsActive())
            slide->Complete();
    }
}

StateController::TouchHold StateController::HoldTouches()
{
    // Only the first hold turns touches off. With two holds the count goes 0, 1, 2 and back
    // through 1 to 0, and touches return only at that last step.
    if (_touchHolds++ == 0)
        SetTouchesEnabled(false);
    class Hold {
    public:
        explicit Hold(StateController* controller) : _controller(controller) {}
        ~Hold()
        {
            // A hold captured by a tween can outlive the controller; it then has nothing to
            // release.
            if (StateController* live = _controller.Get())
                live->ReleaseTouches();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Engine::Handle<StateController> _controller;
    };
    return std::make_shared<Hold>(this);
}

void StateController::ReleaseTouches()
{
    if (_touchHolds > 0 && --_touchHolds == 0)
        SetTouchesEnabled(true);
}

void StateController::SetTouchesEnabled(bool enabled)
{
    if (_eventSystem)
        _eventSystem->SetEnabled(enabled);
}

void StateController::TransitionStates(State* newState, State* oldState, Animation animation)
{
    if (Engine::Guard::Refuses(!newState, *this, "no screen to bring in"))
        return;
    // The screen stays where it is and gets all four calls, but is not parked, since it is still
    // the one on show.
    if (oldState == newState) {
        newState->ViewWillAppear();
        oldState->ViewWillDisappear();
        newState->ViewDidAppear();
        oldState->ViewDidDisappear();
        return;
    }
    TouchHold hold = HoldTouches();
    const float width = CanvasController::CanvasWidth;
    Engine::Handle<State> incoming(newState);
    Engine::Handle<State> outgoing(oldState);
    Engine::Handle<StateController> self(this);

    if (animation == Animation::None) {
        newState->ViewWillAppear();
        SetPosition(*newState, 0);
        if (oldState)
            oldState->ViewWillDisappear();
        newState->ViewDidAppear();
        if (oldState) {
            oldState->ViewDidDisappear();
            // Parked only after its did-disappear call, which therefore still runs on a screen
            // outside the parking step.
            _statesPool->Add(oldState);
        }
        return;
    }

    // The incoming screen starts at start and ends at 0, while the leaving one goes from its place
    // to end. With a width of 1000, Classic brings the new screen from 1000 and sends the old to
    // -250; Previous mirrors that, from -250 and out to 1000; FromLeft uses -1000 and 1000, both
    // moving a full width.
    float start = width;
    float end = -0.25f * width;
    switch (animation) {
    case Animation::FromLeft: start = -width; end = width; break;
    case Animation::FromRight: start = width; end = -width; break;
    case Animation::Previous: start = -0.25f * width; end = width; break;
    default: break; // Classic and Fade move alike
    }

    newState->ViewWillAppear();
    SetPosition(*newState, start);
    // Going back, the incoming screen moves only a quarter width and must lie beneath the leaving
    // one, which uncovers it as it moves away.
    if (animation == Animation::Previous)
        newState->Object().SetAsFirstSibling();
    // With no screen leaving, the slide-in gives touches back; else the slide-out does.
    TouchHold inHold = oldState ? nullptr : hold;
    _slideIn = Slide(newState->RectTransform(), 0, this);
    _slideIn->OnComplete([incoming, inHold]() mutable {
        // The handle is empty if the screen was destroyed during the slide, and the call is then
        // left out.
        if (State* state = incoming.Get())
            state->ViewDidAppear();
        // The ended tween stays in _slideIn together with its callback, so the hold is dropped
        // explicitly instead of lasting as long as the tween.
        inHold.reset();
    });
    if (!oldState)
        return;
    oldState->ViewWillDisappear();
    _slideOut = Slide(oldState->RectTransform(), end, this);
    _slideOut->OnComplete([outgoing, self, hold]() mutable {
        StateController* controller = self.Get();
        State* state = outgoing.Get();
        if (state)
            state->ViewDidDisappear();
        if (controller && state)
            controller->_statesPool->Add(state);
        hold.reset();
    });
}

void StateController::SimulateTransition(State* state, std::function<void()> onStart, std::function<void()> onComplete)
{
    SimulateSlide(state, false, std::move(onStart), std::move(onComplete));
}

void StateController::SimulatePreviousTransition(State* state, std::function<void()> onStart, std::function<void()> onComplete)
{
    SimulateSlide(state, true, std::move(onStart), std::move(onComplete));
}

// Both directions share this: the screen is moved aside and slides back to 0 while the picture
// taken of it slides away. It works without a controller too, but then touches are not blocked and
// the slides are not registered for early finishing.
void StateController::SimulateSlide(State* state, bool backwards, std::function<void()> onStart, std::function<void()> onComplete)
{
    if (Engine::Guard::Refuses(!state, "StateController", "no screen to slide in"))
        return;
    StateController* controller = _instance.Get();
    // Like a switch, a snapshot slide first finishes the slides still running: one tween per screen.
    if (controller)
        controller->FinishPendingSlides();
    Engine::SceneObject& screen = state->Object();
    Engine::Canvas* canvas = screen.GetComponentInParent<Engine::Canvas>();
    const float width = CanvasController::CanvasWidth;

    // The copy is a still picture of the screen as it shows now, in the screen's place.
    Engine::SceneObject* copy = screen.GetScene().CreateObject(screen.Name() + " (snapshot)", screen.Parent());
    Engine::RectTransform& from = screen.Rect();
    Engine::RectTransform& to = copy->Rect();
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    // Copied before the screen is moved aside below, so the picture starts exactly where the
    // screen stood.
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetLocalScale(from.LocalScale());
    auto* picture = copy->AddComponent<Engine::Image>();
    if (canvas)
        picture->SetSprite(Engine::Sprite::FromTexture(Engine::Renderer::Snapshot(screen, *canvas)));
    const int index = screen.SiblingIndex();
    // With the screen at index 3, going forward puts the copy at 3 and pushes the screen to 4,
    // over it. Going backwards the copy takes 4 and covers the screen.
    copy->SetSiblingIndex(backwards ? index + 1 : index);

    // For a width of 1000 the screen comes from 1000 while the copy leaves to -250, or backwards
    // from -250 while the copy leaves to 1000.
    SetPosition(*state, backwards ? -0.25f * width : width);
    TouchHold hold = controller ? controller->HoldTouches() : nullptr;
    if (onStart)
        onStart();
    Engine::TweenPtr screenSlide = Slide(state->RectTransform(), 0, controller);
    Engine::Handle<Engine::SceneObject> copyHandle(copy);
    Engine::TweenPtr copySlide = Slide(copy->Rect(), backwards ? width : -0.25f * width, controller);
    // Both slides last equally long, so the copy's alone carries the ending: the picture is
    // removed, the caller is told, and touches are released last.
    copySlide->OnComplete([copyHandle, onComplete, hold]() mutable {
        if (Engine::SceneObject* live = copyHandle.Get())
            live->GetScene().Destroy(live);
        if (onComplete)
            onComplete();
        hold.reset();
    });
    if (controller) {
        // Ended tweens are dropped before the new pair is added, which keeps the list from growing
        // with each snapshot slide.
        std::erase_if(controller->_snapshotSlides, [](const Engine::TweenPtr& slide) { return !slide->IsActive(); });
        controller->_snapshotSlides.push_back(screenSlide);
        controller->_snapshotSlides.push_back(copySlide);
    }
}

} // namespace Sprout
