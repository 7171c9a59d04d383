/*
 * Carries screen switches and lookups between the screens and the state controller. A typed lookup
 * is a round trip: GetState stores the callback and raises the request, and the listener answers
 * during that raise through GetStateFound, which runs the callback. There is a single callback
 * slot, so a new lookup replaces a pending one.
 */
#include "app/Events/Scripts/StateEventChannel.h"

#include <typeinfo>
#include <utility>

#include "app/Scripts/State.h"

namespace Sprout {

void StateEventChannel::SetState(State* state, Animation animation)
{
    if (OnSetStateRequested.HasSubscribers())
        OnSetStateRequested.Raise(state, animation);
}

void StateEventChannel::SetState(std::type_index type, Animation animation)
{
    if (OnSetStateRequestedWithType.HasSubscribers())
        OnSetStateRequestedWithType.Raise(type, animation);
}

namespace {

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

} // namespace

void StateEventChannel::GetState(std::type_index type, std::function<void(State*)> onStateFound)
{
    // A state of a class derived from the requested type counts as a miss and gives null, which is
    // why the template GetState can use static_cast without a check of its own.
    OnGetStateFound = [type, onStateFound = std::move(onStateFound)](State* state) {
        if (onStateFound)
            onStateFound(state && std::type_index(typeid(*state)) == type ? state : nullptr);
    };
    // Stands before the raise so that the slot is emptied on leaving; with no listener the
    // callback is dropped without running.
    const PendingGetState pending(*this);
    if (OnGetStateRequested.HasSubscribers())
        OnGetStateRequested.Raise(type);
}

// Goes to all subscribers of the event, unlike GetStateFound, which answers one requester through
// the slot.
void StateEventChannel::SetStateFound(State* state)
{
    if (OnSetStateFound.HasSubscribers())
        OnSetStateFound.Raise(state);
}

void StateEventChannel::GetStateFound(State* state)
{
    // Taken out first: a switch the callback makes must not find it again.
    const auto callback = std::exchange(OnGetStateFound, nullptr);
    if (callback)
        callback(state);
}

void StateEventChannel::ClearPool()
{
    // Runs a copy, so a handler that reassigns OnPollRefresh does not destroy the function being
    // executed.
    const auto callback = OnPollRefresh;
    if (callback)
        callback();
}

} // namespace Sprout
