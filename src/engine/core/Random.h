#pragma once
#include <cstdint>

namespace engine {

// The engine's global generator (xorshift128). Integer draws exclude the upper bound,
// real draws include both ends.
class Random {
  public:
    static void InitState(uint32_t seed);
    // In [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // In [min, max], both ends reachable.
    static float Range(float min, float max);
    // In [0, 1], both ends reachable.
    static float value();
    static uint32_t NextUInt();
};

}  // namespace engine
