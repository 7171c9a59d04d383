#pragma once

#include <typeindex>
#include <vector>

#include "engine/Core/Component.h"

namespace Sprout {

class State;

// The parent of every parked screen, and the list of every screen made.
class StatesPool : public Engine::Component {
public:
    // Parks the screen: deactivated and moved under the pool with its local layout kept. A screen
    // is listed once however often it is parked.
    void Add(State* state);
    // The listed screen of exactly that type, on show or parked.
    State* GetState(std::type_index type) const;
    // Destroys every parked screen, each once; the screen on show stays.
    void ClearPool();
    const std::vector<Engine::Handle<State>>& States() const { return _states; }

private:
    std::vector<Engine::Handle<State>> _states;
};

} // namespace Sprout
