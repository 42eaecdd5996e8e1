#pragma once

namespace Korvane::Dashvale {

// The crash an obstacle causes when it is hit head-on.
enum class TypeFalling : int {
    front = 0,
    back = 1,
    backScene = 2,    // the hero is thrown towards the camera
    policeCatch = 3,  // the chaser catches the hero
};

}  // namespace Korvane::Dashvale
