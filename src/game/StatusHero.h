#pragma once

namespace Korvane::Dashvale {

// What the hero is doing, as the chaser and the crash handling read it. `fall` is the drop
// after an action with no ground close below; the three crash states tell how the run ended.
enum class StatusHero : int {
    idle = 0,
    run = 1,
    jump = 2,
    down = 3,
    left = 4,
    right = 5,
    fall = 6,
    fallA = 7,  // crashed forwards or backwards
    fallB = 8,  // crashed into the camera, or frozen by SetStopGame
    fallC = 9,  // caught by the chaser
};

}  // namespace Korvane::Dashvale
