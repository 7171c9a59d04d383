#pragma once

#include <memory>

namespace Cloud {

struct ListenerState;

// The handle of a live listener. Dropping it leaves the listener running for the life of its
// database client; Remove stops it, and no callback of the listener runs after Remove returns.
// Main thread only.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::shared_ptr<ListenerState> state) : _state(std::move(state)) {}

    void Remove();
    bool IsActive() const;

private:
    std::shared_ptr<ListenerState> _state;
};

} // namespace Cloud
