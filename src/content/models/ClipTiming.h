#pragma once
#include <cstdint>

namespace Korvane::Dashvale {

// The animation speed values of a character asset and of Modules that the runner multiplies
// into every clip it plays (defaults as the runner falls back to them).
struct ClipSpeeds {
    float numSpeedAni = 3.0f;
    float moreSpeedAni = 0.0f;
    float maxSpeedAni = 1.75f;  // −1: no cap
};

// How the game plays a clip, which decides the factor it runs at:
//  RunLoop      run families: numSpeedAni × 1 + moreSpeedAni, capped at maxSpeedAni;
//  JumpOnFoot   jumps: numSpeedAni × 2;  JumpOnBoard: numSpeedAni × 1.75;
//  Roll         numSpeedAni × 1;  LaneChange: numSpeedAni × 0.75;
//  Action       every other clip of a run (falls, crashes, balloon, look-back): numSpeedAni × 1;
//  Menu         clips of the menu pages, played at the speed the page passes (1).
// The chaser plays its clips with a factor 1 of its own, which is numSpeedAni = 1 here.
enum class ClipPlay : uint8_t { RunLoop, JumpOnFoot, JumpOnBoard, Roll, LaneChange, Action, Menu };

class ClipTiming {
  public:
    static float Speed(ClipPlay play, const ClipSpeeds& speeds);
};

}  // namespace Korvane::Dashvale
