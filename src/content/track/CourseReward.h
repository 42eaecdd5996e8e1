#pragma once

namespace Korvane::Dashvale {

// A pick-up worth steering for, in course coordinates: taken when the hero's body touches the
// box as the hero passes its middle `z`.
struct CourseReward {
    float x0 = 0.0f, x1 = 0.0f;
    float y0 = 0.0f, y1 = 0.0f;
    float z = 0.0f;
    int value = 1;
};

}  // namespace Korvane::Dashvale
