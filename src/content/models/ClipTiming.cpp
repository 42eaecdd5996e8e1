/*
 * Turns a play kind and a character's speed values into the one factor a clip runs at.
 */
#include "content/models/ClipTiming.h"

#include <algorithm>

namespace Korvane::Dashvale {

float ClipTiming::Speed(ClipPlay play, const ClipSpeeds& speeds) {
    const float n = speeds.numSpeedAni;
    switch (play) {
        case ClipPlay::RunLoop: {
            const float speed = n + speeds.moreSpeedAni;
            // Any negative cap means none; the default values give 3 + 0, cut to 1.75.
            return speeds.maxSpeedAni < 0.0f ? speed : std::min(speed, speeds.maxSpeedAni);
        }
        case ClipPlay::JumpOnFoot:
            return n * 2.0f;
        case ClipPlay::JumpOnBoard:
            return n * 1.75f;
        case ClipPlay::Roll:
            return n;
        case ClipPlay::LaneChange:
            return n * 0.75f;
        case ClipPlay::Action:
            return n;
        case ClipPlay::Menu:
            return 1.0f;
    }
    // Reached only by a value outside the enum.
    return 1.0f;
}

}  // namespace Korvane::Dashvale
