/*
 * Clears or reads the listener's shared Active flag; a handle without a state counts as inactive.
 */
#include "cloud/Database/ListenerRegistration.h"

#include "cloud/Database/ListenerState.h"

namespace Cloud {

void ListenerRegistration::Remove()
{
    if (_state)
        _state->Active = false;
}

bool ListenerRegistration::IsActive() const { return _state && _state->Active; }

} // namespace Cloud
