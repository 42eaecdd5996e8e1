#pragma once

namespace Korvane::Dashvale {

// The game-flow state. `pause` exists for completeness only: pausing stops time instead.
enum class StatusGame : int {
    menu = 0,
    start = 1,
    play = 2,
    pause = 3,
    flyScene = 4,
    over = 5,
    bonusEffect = 6,
    stop = 7,
};

}  // namespace Korvane::Dashvale
