/*
 * Keeps the undrawn indices in ranIdxs: Reset fills it, and GetValue picks a random position and
 * erases it.
 */
#include "net/RandomIdxs.h"

#include "engine/core/Random.h"
#include "net/DebugLog.h"

namespace NetWork {

void RandomIdxs::Reset(int count) {
    ranIdxs.clear();
    if (count <= 0) return;
    ranIdxs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) ranIdxs.push_back(i);
}

int RandomIdxs::GetValue() {
    if (ranIdxs.empty()) {
        DebugLog::LogError("RandomIdxs.GetValue: no index left to draw");
        return -1;
    }
    // The upper bound is exclusive, so with three indices left the position is 0, 1 or 2.
    idxTemp = engine::Random::Range(0, static_cast<int>(ranIdxs.size()));
    valueTemp = ranIdxs[static_cast<std::size_t>(idxTemp)];
    ranIdxs.erase(ranIdxs.begin() + idxTemp);
    return valueTemp;
}

}  // namespace NetWork
