#pragma once
#include <string>

namespace Korvane::Dashvale {

enum class CoinShape { line, arc };

// A group of coins along one lane, shown or replaced as one.
struct CoinGroup {
    // Coins hover this far above the level they are laid on.
    static constexpr float lift = 1.0f;

    CoinShape shape = CoinShape::line;
    std::string id;
    int lane = 0;
    float z = 0.0f;       // first coin
    float length = 0.0f;  // from the first coin to the last
    int count = 1;
    float y = 0.0f;     // level under the first coin (a train roof is 6.5)
    float yEnd = 0.0f;  // level under the last coin: a line up a ramp rises; equal to y otherwise
    float rise = 0.0f;  // arc: extra height at the middle
    int percentShow = 100;
    int other = -1;  // index into the segment's coin insteads

    float CoinZ(int i) const {
        return count > 1 ? z + length * static_cast<float>(i) / static_cast<float>(count - 1) : z;
    }
    // The level under coin i (without the lift).
    float LevelAt(int i) const {
        const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        return y + (yEnd - y) * u;
    }
    // The height of coin i's centre.
    float CoinY(int i) const {
        const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float arc = shape == CoinShape::arc ? rise * 4.0f * u * (1.0f - u) : 0.0f;
        return LevelAt(i) + lift + arc;
    }
};

}  // namespace Korvane::Dashvale
