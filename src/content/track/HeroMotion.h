#pragma once
#include <vector>

#include "content/track/TrackTuning.h"

namespace Korvane::Dashvale {

// How the hero moves at one world speed, frame by frame, following the hero controller's rules:
// a lane change at numSpeedAct × speedMoveLeftRight; a jump that rises towards
// jumpNormalHeight at speedJump ÷ timeBeginJump (timeBeginJump growing by 0.01 a frame up to
// 1.5), holds timeFallNormal at the top, then falls under gravity after a downward push of
// pushAfterAction × speedGame × numSpeedAct; a roll that lasts rollSeconds with half the body.
class HeroMotion {
  public:
    HeroMotion(const TrackTuning& tuning, float worldSpeed);

    float frameSeconds() const { return dt_; }
    float worldSpeed() const { return speed_; }
    // Track run past the hero in one frame.
    float frameRun() const { return speed_ * dt_; }
    float laneSpacing() const { return spacing_; }

    int laneFrames() const { return laneFrames_; }
    // Sideways distance covered k frames into a lane change.
    float LaneOffset(int k) const;
    int rollFrames() const { return rollFrames_; }

    // Rise and hold: frames until the fall starts, and the height above the take-off after k of them.
    int riseFrames() const { return static_cast<int>(rise_.size()); }
    int holdFrames() const { return holdFrames_; }
    float RiseAt(int k) const;
    float jumpHeight() const { return jumpHeight_; }

    // Height change k frames into a fall that began with the given downward push (a velocity).
    float FallAt(float push, int k) const;
    float pushAfterAction() const { return pushAction_; }
    float pushRoll() const { return pushRoll_; }

    // Feel figures: a jump from level ground back to it, a lane change, a roll.
    float JumpAirSeconds() const;
    float JumpLength() const { return JumpAirSeconds() * speed_; }
    float LaneChangeSeconds() const { return static_cast<float>(laneFrames_) * dt_; }
    float RollLength() const { return static_cast<float>(rollFrames_) * dt_ * speed_; }

  private:
    float dt_;
    float speed_;
    float spacing_;
    float laneStep_;
    int laneFrames_;
    int rollFrames_;
    std::vector<float> rise_;
    int holdFrames_;
    float jumpHeight_;
    float gravity_;
    float pushAction_;
    float pushRoll_;
};

}  // namespace Korvane::Dashvale
