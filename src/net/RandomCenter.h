#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/CSingleton.h"

namespace NetWork {

// Front end of the engine's global generator. Creating the instance reseeds that generator with
// the millisecond part of the local time, so a headless run that wants a fixed sequence must
// seed after the first use of Instance().
class RandomCenter : public engine::CSingleton<RandomCenter> {
  public:
    RandomCenter();

    void InitState(std::uint32_t seed);
    // In [0, 1].
    float GetRandom();
    // In [min, max].
    float GetFloatRange(float min, float max);
    // In [min, max).
    int GetIntRange(int min, int max);
    // count distinct integers from [min, max) in draw order; the whole range in ascending order
    // when count is not below its size; at most 100000 draws.
    std::vector<int> GetRandomList(int min, int max, int count);
};

}  // namespace NetWork
