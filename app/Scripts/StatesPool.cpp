#include "app/Scripts/StatesPool.h"

#include <algorithm>
#include <typeinfo>

#include "app/Scripts/State.h"
#include "engine/Core/Scene.h"

namespace Sprout {

void StatesPool::Add(State* state)
{
    if (!state)
        return;
    state->SetActive(false);
    state->Object().SetParent(&Object());
    const bool listed = std::any_of(_states.begin(), _states.end(), [&](const Engine::Handle<State>& s) { return s.Get() == state; });
    if (!listed)
        _states.emplace_back(state);
}

State* StatesPool::GetState(std::type_index type) const
{
    for (const Engine::Handle<State>& entry : _states) {
        State* state = entry.Get();
        if (state && std::type_index(typeid(*state)) == type)
            return state;
    }
    return nullptr;
}

void StatesPool::ClearPool()
{
    std::vector<Engine::Handle<State>> kept;
    for (const Engine::Handle<State>& entry : _states) {
        State* state = entry.Get();
        if (!state)
            continue;
        if (state->Object().ActiveSelf()) {
            kept.push_back(entry);
            continue;
        }
        // Gone at the end of the frame (the clearing may run inside one of its own handlers); off
        // the list now, so a request right after the clearing makes the screen anew.
        state->GetScene().Destroy(&state->Object());
    }
    _states = std::move(kept);
}

} // namespace Sprout
