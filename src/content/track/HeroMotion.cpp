#include "content/track/HeroMotion.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Dashvale {
namespace {

// Beyond this a tuning is broken, not slow: the tables stay small whatever the file says.
constexpr int kMaxFrames = 600;

}  // namespace

HeroMotion::HeroMotion(const TrackTuning& tuning, float worldSpeed)
    : dt_(1.0f / tuning.world.frameRate),
      speed_(worldSpeed),
      spacing_(tuning.hero.moveLeftRight),
      jumpHeight_(tuning.hero.jumpNormalHeight),
      gravity_(tuning.world.gravity) {
    const TrackTuning::Hero& h = tuning.hero;
    const float speedGame = worldSpeed / tuning.world.numEditSpeed;
    laneStep_ = h.numSpeedAct * h.speedMoveLeftRight * dt_;
    laneFrames_ = std::min(kMaxFrames, static_cast<int>(std::ceil(spacing_ / laneStep_ - 1e-4f)));
    rollFrames_ = std::max(1, static_cast<int>(std::lround(h.rollSeconds / dt_)));
    pushAction_ = h.pushAfterAction * speedGame * h.numSpeedAct;
    pushRoll_ = h.pushRoll * speedGame * h.numSpeedAct;

    // The rise is stepped per frame, as the hero controller does it.
    const float speedJump = h.numSpeedAct * h.speedJumpNormal;
    float y = 0.0f, timeBeginJump = 1.0f;
    while (y < jumpHeight_ && static_cast<int>(rise_.size()) < kMaxFrames) {
        timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
        y = std::min(y + speedJump / timeBeginJump * dt_, jumpHeight_);
        rise_.push_back(y);
    }
    // The top is handled in the frame the height is reached: that frame already counts.
    float held = 0.0f;
    holdFrames_ = 0;
    while (holdFrames_ < kMaxFrames) {
        held += dt_;
        if (held >= h.timeFallNormal) break;
        ++holdFrames_;
    }
}

float HeroMotion::LaneOffset(int k) const {
    return std::min(spacing_, static_cast<float>(k) * laneStep_);
}

float HeroMotion::RiseAt(int k) const {
    if (k <= 0) return 0.0f;
    if (k <= riseFrames()) return rise_[static_cast<size_t>(k - 1)];
    return jumpHeight_;
}

float HeroMotion::FallAt(float push, int k) const {
    const float t = static_cast<float>(k) * dt_;
    return -push * t + 0.5f * gravity_ * t * t;
}

float HeroMotion::JumpAirSeconds() const {
    int k = 0;
    while (k < kMaxFrames && jumpHeight_ + FallAt(pushAction_, k) > 0.0f) ++k;
    return static_cast<float>(riseFrames() + holdFrames_ + k) * dt_;
}

}  // namespace Korvane::Dashvale
