#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <typeindex>

#include "app/Scripts/Animation.h"
#include "engine/Core/Component.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class EventSystem;
}

namespace Sprout {

class State;
class StateEventChannel;
class StateSource;
class StatesPool;

// The only component that switches screens: it finds or makes the screen of a requested type,
// initialises it once, places it, runs the appear and disappear calls, slides the screens while
// blocking touches, and parks the screen that left.
class StateController : public Engine::Component {
public:
    static constexpr float TRANSITION_TIME = 0.35f;

    // Set by the template:
    StateEventChannel* _stateEventChannel = nullptr;
    // The screen templates.
    StateSource* _stateTemplates = nullptr;
    StatesPool* _statesPool = nullptr;
    Engine::EventSystem* _eventSystem = nullptr;

    State* ActiveState() const { return _activeState.Get(); }
    State* PreviousState() const { return _previousState.Get(); }

    State* GetState(std::type_index type);
    void SetState(std::type_index type, Animation animation);
    void SetState(State* state, Animation animation);
    void TransitionStates(State* newState, State* oldState, Animation animation);
    // Whether a slide is still running.
    bool IsTransitioning() const;

    // Slides a screen in against a still picture of itself (forward, or back with the Previous
    // movement); onStart runs once the picture is in place, so the caller can change the screen
    // under it. Neither changes the screen on show nor calls its appear or disappear operations.
    // Slides still running are finished first, as a switch finishes them, and a switch during a
    // snapshot slide finishes it; touches come back when the last slide ends.
    static void SimulateTransition(State* state, std::function<void()> onStart, std::function<void()> onComplete);
    static void SimulatePreviousTransition(State* state, std::function<void()> onStart, std::function<void()> onComplete);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SimulateSlide(State* state, bool backwards, std::function<void()> onStart, std::function<void()> onComplete);
    void ClearStatePool();
    // Touches stay off while any hold lives: every slide, ordinary or snapshot, holds one and lets
    // go when it ends (or when its tween dies with its screen), so the last to end gives them back.
    using TouchHold = std::shared_ptr<void>;
    TouchHold HoldTouches();
    void ReleaseTouches();
    void FinishPendingSlides();
    void SetTouchesEnabled(bool enabled);

    // The controller that snapshot slides, made without one, block touches and register with.
    static inline Engine::Handle<StateController> _instance;
    int _touchHolds = 0;
    std::vector<Engine::TweenPtr> _snapshotSlides;
    Engine::Handle<State> _previousState;
    Engine::Handle<State> _activeState;
    Engine::TweenPtr _slideIn;
    Engine::TweenPtr _slideOut;
};

} // namespace Sprout
