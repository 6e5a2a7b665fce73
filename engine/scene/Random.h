#pragma once
#include <cstdint>

#include "engine/scene/Math.h"

namespace engine {

// Seedable game random numbers. Range(float) includes both ends; Range(int)
// includes the first bound and excludes the second, also when the bounds are
// reversed (Range(5, 2) gives 5, 4 or 3). Equal int bounds give that bound.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static float Range(float minInclusive, float maxInclusive);
    static int Range(int first, int second);
    static float value();  // 0..1 inclusive
    static Vector2 insideUnitCircle();
    static Vector2 onUnitCircle();
    static std::uint64_t NextBits();
};

}  // namespace engine
