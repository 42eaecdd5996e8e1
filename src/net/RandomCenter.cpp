/*
 * Passes seeding and single draws on to engine::Random and builds lists of distinct integers on
 * top of GetIntRange. The generator is shared: RandomIdxs draws from it too, so its calls shift
 * the sequence seen here.
 */
#include "net/RandomCenter.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Random.h"

namespace NetWork {
namespace {

constexpr int kMaxDraws = 100000;

std::uint32_t MillisecondOfNow() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Time-zone offsets are whole minutes, so the UTC millisecond is the local one.
    return static_cast<std::uint32_t>(ms % 1000);
}

}  // namespace

RandomCenter::RandomCenter() {
    InitState(MillisecondOfNow());
}

void RandomCenter::InitState(std::uint32_t seed) {
    engine::Random::InitState(seed);
}

float RandomCenter::GetRandom() {
    return engine::Random::value();
}

float RandomCenter::GetFloatRange(float min, float max) {
    return engine::Random::Range(min, max);
}

int RandomCenter::GetIntRange(int min, int max) {
    return engine::Random::Range(min, max);
}

std::vector<int> RandomCenter::GetRandomList(int min, int max, int count) {
    std::vector<int> list;
    // Widened before subtracting, because the difference can overflow an int: 2147483647 - (-1) is
    // 2147483648.
    const long long span = static_cast<long long>(max) - min;
    if (count < span) {
        if (count <= 0) return list;
        list.reserve(static_cast<std::size_t>(count));
        // A repeated value is discarded but still uses up a draw, so the list can come back
        // shorter than count once the cap is reached.
        for (int draws = 0; draws < kMaxDraws && static_cast<int>(list.size()) < count; ++draws) {
            int value = GetIntRange(min, max);
            if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
        }
        return list;
    }
    // Reached when count is at least the span: min 2, max 5 and count 7 give 2, 3, 4. An empty or
    // reversed range adds nothing.
    if (span > 0) {
        list.reserve(static_cast<std::size_t>(span));
        for (long long v = min; v < max; ++v) list.push_back(static_cast<int>(v));
    }
    return list;
}

}  // namespace NetWork
