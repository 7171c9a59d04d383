#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Cloud {

// The result of a synchronous step inside the cloud layer: a value, or a readable error message.
template <class T = void>
class Outcome {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static Outcome Success(Stored value = {}) { return Outcome(std::move(value), {}); }
    static Outcome Failure(std::string message) { return Outcome({}, std::move(message), true); }

    bool Ok() const { return !_failed; }
    const std::string& Error() const { return _error; }
    const Stored& Result() const { return _result; }
    Stored& Result() { return _result; }

private:
    Outcome(Stored result, std::string error, bool failed = false)
        : _result(std::move(result)), _error(std::move(error)), _failed(failed) {}
    Stored _result{};
    std::string _error;
    bool _failed = false;
};

} // namespace Cloud
