#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

namespace Detail {
// What a subscription points back to: the list it was added to.
class SubscriptionTarget {
public:
    virtual ~SubscriptionTarget() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace Detail

// One handler's place in an event. Move-only; resetting or destroying it removes the handler.
// It may outlive its event: resetting it then does nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::SubscriptionTarget> target, std::uint64_t id)
        : _target(std::move(target)), _id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _target(std::move(other._target)), _id(other._id) { other._target.reset(); }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _target = std::move(other._target);
            _id = other._id;
            other._target.reset();
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto target = _target.lock())
            target->Remove(_id);
        _target.reset();
    }
    // True while the handler is still in its event.
    bool IsActive() const { return !_target.expired(); }

private:
    std::weak_ptr<Detail::SubscriptionTarget> _target;
    std::uint64_t _id = 0;
};

} // namespace Engine
