#include "content/track/HeroMotion.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Dashvale {
namespace {

// Beyond this a tuning is broken, not slow: the tables stay small whatever the file says.
constexpr int kMaxFrames = 600;

}  // namespace

HeroMotion::HeroMotion(const TrackTuning& tuning, float worldSpeed)
    : _dt(1.0f / tuning.world.frameRate),
      _speed(worldSpeed),
      _spacing(tuning.hero.moveLeftRight),
      _jumpHeight(tuning.hero.jumpNormalHeight),
      _gravity(tuning.world.gravity) {
    const TrackTuning::Hero& h = tuning.hero;
    const float speedGame = worldSpeed / tuning.world.numEditSpeed;
    _laneStep = h.numSpeedAct * h.speedMoveLeftRight * _dt;
    _laneFrames = std::min(kMaxFrames, static_cast<int>(std::ceil(_spacing / _laneStep - 1e-4f)));
    _rollFrames = std::max(1, static_cast<int>(std::lround(h.rollSeconds / _dt)));
    _pushAction = h.pushAfterAction * speedGame * h.numSpeedAct;
    _pushRoll = h.pushRoll * speedGame * h.numSpeedAct;

    // The rise is stepped per frame, as the hero controller does it.
    const float speedJump = h.numSpeedAct * h.speedJumpNormal;
    float y = 0.0f, timeBeginJump = 1.0f;
    while (y < _jumpHeight && static_cast<int>(_rise.size()) < kMaxFrames) {
        timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
        y = std::min(y + speedJump / timeBeginJump * _dt, _jumpHeight);
        _rise.push_back(y);
    }
    // The top is handled in the frame the height is reached: that frame already counts.
    float held = 0.0f;
    _holdFrames = 0;
    while (_holdFrames < kMaxFrames) {
        held += _dt;
        if (held >= h.timeFallNormal) break;
        ++_holdFrames;
    }
}

float HeroMotion::LaneOffset(int k) const {
    return std::min(_spacing, static_cast<float>(k) * _laneStep);
}

float HeroMotion::RiseAt(int k) const {
    if (k <= 0) return 0.0f;
    if (k <= riseFrames()) return _rise[static_cast<size_t>(k - 1)];
    return _jumpHeight;
}

float HeroMotion::FallAt(float push, int k) const {
    const float t = static_cast<float>(k) * _dt;
    return -push * t + 0.5f * _gravity * t * t;
}

float HeroMotion::JumpAirSeconds() const {
    int k = 0;
    while (k < kMaxFrames && _jumpHeight + FallAt(_pushAction, k) > 0.0f) ++k;
    return static_cast<float>(riseFrames() + _holdFrames + k) * _dt;
}

}  // namespace Korvane::Dashvale
