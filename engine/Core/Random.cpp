/*
 * Draws all numbers from one shared generator, so a replay needs the same seed and the same order
 * of draws.
 */
#include "engine/Core/Random.h"

namespace Engine {

std::mt19937_64& Random::Generator()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive)
{
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends: Range(0, 3) passes 0 and 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
        return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

std::uint64_t Random::Bits() { return Generator()(); }

} // namespace Engine
