#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one shared random generator. Seeded from the system at start; tests seed it to replay.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    // 64 random bits.
    static std::uint64_t Bits();
    static std::mt19937_64& Generator();
};

} // namespace Engine
