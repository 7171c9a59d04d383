#pragma once

#include <memory>

namespace Engine {

// Base of everything the scene destroys: it hands out a token that expires at destruction, so
// that a Handle can tell a live target from a destroyed one.
class Trackable {
public:
    Trackable() : _lifeToken(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<const void> LifeToken() const { return _lifeToken; }

protected:
    // Expires every handle at once, before the object's own destruction steps run.
    void ExpireHandles() { _lifeToken.reset(); }

private:
    std::shared_ptr<char> _lifeToken;
};

// A non-owning reference to a scene object or component that reads as null once its target is
// destroyed. Use it wherever a pointer may outlive its target: callbacks, routines, caches.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target)
    {
        if (target)
            _token = static_cast<const Trackable*>(target)->LifeToken();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { _token.reset(); _target = nullptr; }

private:
    std::weak_ptr<const void> _token;
    T* _target = nullptr;
};

} // namespace Engine
