#include "app/Events/Scripts/StateEventChannel.h"

#include <utility>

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
    // Taken out first: a switch the callback makes must not find it again.
    const auto callback = std::exchange(OnGetStateFound, nullptr);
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
