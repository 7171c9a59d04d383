#pragma once

#include <functional>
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

    void SetState(State* state, Animation animation);
    template <class T>
    void SetState(Animation animation)
    {
        if (OnSetStateRequestedWithType.HasSubscribers())
            OnSetStateRequestedWithType.Raise(std::type_index(typeid(T)), animation);
    }

    // Asks for the screen of exactly type T. When a state controller listens, onStateFound has run
    // with that screen before this returns, so the caller may prepare the screen and switch to it
    // inside the callback. The callback answers this request only: it is taken out before it runs
    // (a switch it makes finds no callback) and dropped when the request is refused.
    template <class T>
    void GetState(std::function<void(T*)> onStateFound)
    {
        OnGetStateFound = [onStateFound = std::move(onStateFound)](State* state) {
            if (onStateFound)
                onStateFound(IsExactly<T>(state) ? static_cast<T*>(state) : nullptr);
        };
        const PendingGetState pending(*this);
        if (OnGetStateRequested.HasSubscribers())
            OnGetStateRequested.Raise(std::type_index(typeid(T)));
    }

    void SetStateFound(State* state);
    void GetStateFound(State* state);
    void ClearPool();

private:
    // Ends a typed request, however it ends (answered, unanswered, thrown): its callback goes.
    class PendingGetState {
    public:
        explicit PendingGetState(StateEventChannel& channel) : _channel(channel) {}
        ~PendingGetState() { _channel.OnGetStateFound = nullptr; }
        PendingGetState(const PendingGetState&) = delete;
        PendingGetState& operator=(const PendingGetState&) = delete;

    private:
        StateEventChannel& _channel;
    };

    template <class T>
    static bool IsExactly(State* state);
};

} // namespace Sprout

#include "app/Scripts/State.h"

namespace Sprout {
template <class T>
bool StateEventChannel::IsExactly(State* state)
{
    return state && typeid(*state) == typeid(T);
}
} // namespace Sprout
