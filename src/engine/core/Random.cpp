#include "engine/core/Random.h"

namespace engine {
namespace {

struct State {
    uint32_t x = 123456789u, y = 362436069u, z = 521288629u, w = 88675123u;
};
State state;

}  // namespace

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words the same way every time (MT-style initialiser).
    state.x = seed;
    state.y = state.x * 1812433253u + 1u;
    state.z = state.y * 1812433253u + 1u;
    state.w = state.z * 1812433253u + 1u;
    if ((state.x | state.y | state.z | state.w) == 0) state.w = 88675123u;
}

uint32_t Random::NextUInt() {
    uint32_t t = state.x ^ (state.x << 11);
    state.x = state.y;
    state.y = state.z;
    state.z = state.w;
    state.w = state.w ^ (state.w >> 19) ^ (t ^ (t >> 8));
    return state.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    if (maxExclusive < minInclusive) {
        // Reversed bounds draw from (max, min], the mirror of the normal case.
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
        return static_cast<int>(maxExclusive + 1 + static_cast<int64_t>(NextUInt() % span));
    }
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() {
    constexpr uint32_t kMask = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & kMask) / static_cast<float>(kMask);
}

float Random::Range(float min, float max) {
    float t = value();
    return min * (1.0f - t) + max * t;  // exact at both ends
}

}  // namespace engine
