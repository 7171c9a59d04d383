#pragma once

#include <functional>
#include <optional>
#include <typeindex>
#include <typeinfo>

#include "app/Scripts/Animation.h"
#include "engine/Core/Event.h"

namespace Sprout {

class State;

// Navigation requests. Screens never call each other: they ask here for a screen by type and
// switch to it; the state controller answers.
class StateEventChannel {
public:
    Engine::Event<State*, Animation> OnSetStateRequested;
    Engine::Event<std::type_index, Animation> OnSetStateRequestedWithType;
    Engine::Event<std::type_index> OnGetStateRequested;
    Engine::Event<State*> OnSetStateFound;

    // The one-shot callback of the pending typed get request; anyone holding the channel may set it.
    std::function<void(State*)> OnGetStateFound;
    // Raised by ClearPool(); the state controller appends its pool clearing here.
    std::function<void()> OnPollRefresh;

    // The screen children go back to from a module (the student's home). The wiring names it, so
    // that the levels, which return there, know no screen.
    std::optional<std::type_index> HomeType;

    void SetState(State* state, Animation animation);
    void SetState(std::type_index type, Animation animation);
    template <class T>
    void SetState(Animation animation)
    {
        SetState(std::type_index(typeid(T)), animation);
    }

    // Asks for the screen of exactly type T. When a state controller listens, onStateFound has run
    // with that screen before this returns, so the caller may prepare the screen and switch to it
    // inside the callback. The callback answers this request only: it is taken out before it runs
    // (a switch it makes finds no callback) and dropped when the request is refused.
    template <class T>
    void GetState(std::function<void(T*)> onStateFound)
    {
        GetState(std::type_index(typeid(T)), [onStateFound = std::move(onStateFound)](State* state) {
            if (onStateFound)
                onStateFound(static_cast<T*>(state));
        });
    }
    // The same by type: the callback is given null unless the screen found is exactly of that type.
    void GetState(std::type_index type, std::function<void(State*)> onStateFound);

    void SetStateFound(State* state);
    void GetStateFound(State* state);
    void ClearPool();
};

} // namespace Sprout
