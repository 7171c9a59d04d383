#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Cloud {

// A point in time, in microseconds since 1970-01-01 00:00 UTC. Dates always come from the
// writing device's clock.
class Timestamp {
public:
    constexpr Timestamp() = default;
    static constexpr Timestamp FromMicroseconds(std::int64_t microseconds) { return Timestamp(microseconds); }
    static Timestamp FromTimePoint(std::chrono::system_clock::time_point time);
    static Timestamp Now();

    constexpr std::int64_t Microseconds() const { return _microseconds; }
    std::chrono::system_clock::time_point ToTimePoint() const;

    constexpr auto operator<=>(const Timestamp&) const = default;

private:
    constexpr explicit Timestamp(std::int64_t microseconds) : _microseconds(microseconds) {}
    std::int64_t _microseconds = 0;
};

} // namespace Cloud
