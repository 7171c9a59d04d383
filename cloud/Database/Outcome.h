#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Cloud {

// A failure on its way to the caller: it becomes the caller's outcome, of whatever type.
struct ForwardedFailure {
    std::string error;
};

// The result of a synchronous step inside the cloud layer: a value, or a readable error message.
// It is never dropped unread: a step that may fail is checked, or its failure handed on:
//     if (!read.Ok())
//         return read.Forward();
template <class T = void>
class [[nodiscard]] Outcome {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    Outcome(ForwardedFailure failure) : _error(std::move(failure.error)), _failed(true) {}

    static Outcome Success(Stored value = {}) { return Outcome(std::move(value), {}); }
    static Outcome Failure(std::string message) { return Outcome({}, std::move(message), true); }

    bool Ok() const { return !_failed; }
    const std::string& Error() const { return _error; }
    const Stored& Result() const { return _result; }
    Stored& Result() { return _result; }
    // This outcome's failure, handed on as the outcome of the step that met it.
    ForwardedFailure Forward() const { return {_error}; }

private:
    Outcome(Stored result, std::string error, bool failed = false)
        : _result(std::move(result)), _error(std::move(error)), _failed(failed) {}
    Stored _result{};
    std::string _error;
    bool _failed = false;
};

} // namespace Cloud
