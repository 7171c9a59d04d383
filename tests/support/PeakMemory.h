#pragma once

#include <cstdint>

namespace Testing {

// The peak resident memory of this process since the last Reset, as the kernel counts it (Linux):
// for a test that a large input is streamed rather than held whole. Other threads count too, so a
// test allows a margin well below the size it streams.
class PeakMemory {
public:
    static void Reset();
    static std::int64_t Bytes();
};

} // namespace Testing
