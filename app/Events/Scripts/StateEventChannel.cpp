#include "app/Events/Scripts/StateEventChannel.h"

namespace Sprout {

void StateEventChannel::SetState(State* state, Animation animation)
{
    if (OnSetStateRequested.HasSubscribers())
        OnSetStateRequested.Raise(state, animation);
}

void StateEventChannel::SetStateFound(State* state)
{
    if (OnSetStateFound.HasSubscribers())
        OnSetStateFound.Raise(state);
}

void StateEventChannel::GetStateFound(State* state)
{
    // A copy: the callback clears the field while it runs.
    const auto callback = OnGetStateFound;
    if (callback)
        callback(state);
}

void StateEventChannel::ClearPool()
{
    const auto callback = OnPollRefresh;
    if (callback)
        callback();
}

} // namespace Sprout
