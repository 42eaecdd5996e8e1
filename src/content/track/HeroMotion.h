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

    float frameSeconds() const { return _dt; }
    float worldSpeed() const { return _speed; }
    // Track run past the hero in one frame.
    float frameRun() const { return _speed * _dt; }
    float laneSpacing() const { return _spacing; }

    int laneFrames() const { return _laneFrames; }
    // Sideways distance covered k frames into a lane change.
    float LaneOffset(int k) const;
    int rollFrames() const { return _rollFrames; }

    // Rise and hold: frames until the fall starts, and the height above the take-off after k of them.
    int riseFrames() const { return static_cast<int>(_rise.size()); }
    int holdFrames() const { return _holdFrames; }
    float RiseAt(int k) const;
    float jumpHeight() const { return _jumpHeight; }

    // Height change k frames into a fall that began with the given downward push (a velocity).
    float FallAt(float push, int k) const;
    float pushAfterAction() const { return _pushAction; }
    float pushRoll() const { return _pushRoll; }

    // Feel figures: a jump from level ground back to it, a lane change, a roll.
    float JumpAirSeconds() const;
    float JumpLength() const { return JumpAirSeconds() * _speed; }
    float LaneChangeSeconds() const { return static_cast<float>(_laneFrames) * _dt; }
    float RollLength() const { return static_cast<float>(_rollFrames) * _dt * _speed; }

  private:
    float _dt;
    float _speed;
    float _spacing;
    float _laneStep;
    int _laneFrames;
    int _rollFrames;
    std::vector<float> _rise;
    int _holdFrames;
    float _jumpHeight;
    float _gravity;
    float _pushAction;
    float _pushRoll;
};

}  // namespace Korvane::Dashvale
