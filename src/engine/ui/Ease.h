#pragma once

namespace engine {

// Timing curves for tweens: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
// OutBack overshoots the end before settling; InBack first pulls back below the start.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic
};

float EaseValue(Ease ease, float t);

}  // namespace engine
