#pragma once

#include <utility>

namespace Testing {

// Puts a global back to the value it had when this was made, however the test ends.
template <class T>
class ScopedRestore {
public:
    explicit ScopedRestore(T& global) : _global(global), _saved(global) {}
    ~ScopedRestore() { _global = std::move(_saved); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    T& _global;
    T _saved;
};

} // namespace Testing
