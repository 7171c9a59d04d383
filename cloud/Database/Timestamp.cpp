/*
 * Converts between the system clock's time points and a signed count of microseconds.
 */
#include "cloud/Database/Timestamp.h"

namespace Cloud {

Timestamp Timestamp::FromTimePoint(std::chrono::system_clock::time_point time)
{
    // Finer clock ticks are cut off towards zero: 1.9 microseconds becomes 1, and -1.9 becomes -1.
    return Timestamp(std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count());
}

Timestamp Timestamp::Now() { return FromTimePoint(std::chrono::system_clock::now()); }

std::chrono::system_clock::time_point Timestamp::ToTimePoint() const
{
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::microseconds(_microseconds)));
}

} // namespace Cloud
