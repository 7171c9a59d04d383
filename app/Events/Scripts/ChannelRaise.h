#pragma once

#include <utility>

namespace Sprout {

// Every channel raise: nothing happens when nobody listens, else every subscriber runs in order.
template <class EventType, class... Args>
void RaiseIfHeard(EventType& event, Args&&... args)
{
    if (event.HasSubscribers())
        event.Raise(std::forward<Args>(args)...);
}

} // namespace Sprout
