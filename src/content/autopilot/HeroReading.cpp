#include "content/autopilot/HeroReading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/HeroController.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kTolerance = 0.02f;
// A physics step's rounding of the body's downward speed.
constexpr float kSpeedTolerance = 0.5f;

}  // namespace

RouteSearch::State HeroReading::Read(const HeroController& hero, const HeroMotion& motion, float pushAction,
                                     float pushRoll, float gravity) {
    RouteSearch::State s;
    const glm::vec3 p = hero.transform()->position();
    const auto* body = hero.GetComponent<engine::Rigidbody>();
    const float vy = body ? body->velocity().y : 0.0f;

    rollFrames_ = hero.isDown ? (wasRolling_ ? rollFrames_ + 1 : 0) : 0;
    if (!hero.isDown)
        slamming_ = false;
    else if (!wasRolling_)
        slamming_ = true;
    else if (wasMoving_ && !hero.mesStartMove)
        slamming_ = false;
    wasRolling_ = hero.isDown;
    wasMoving_ = hero.mesStartMove;
    if (hero.isDown) s.roll = std::max(1, motion.rollFrames() - rollFrames_);

    ReadLanes(hero, motion, p.x, s);
    // A roll in the air slams the body down with the roll's push, but a lane change that ends
    // after it gives the body the gentler action push again, and pushes given between two
    // physics steps add up: the body's speed tells which fall it is in, once physics has run.
    const bool slam = hero.isDown && (-vy >= pushRoll - kSpeedTolerance || (slamming_ && -vy < pushAction));
    ReadHeight(hero, motion, slam ? pushRoll : pushAction, gravity, p.y, vy, s);
    if (slam && s.mode == RouteSearch::Mode::fall) s.mode = RouteSearch::Mode::slam;
    idle_ = s.mode == RouteSearch::Mode::ground && s.laneFrom == s.laneTo && s.roll == 0;
    return s;
}

void HeroReading::ReadLanes(const HeroController& hero, const HeroMotion& motion, float x,
                            RouteSearch::State& s) const {
    const float spacing = motion.laneSpacing();
    const int near = std::clamp(static_cast<int>(std::lround(x / spacing)), -1, 1);
    s.laneFrom = s.laneTo = near;
    // Without a move under way to one of the three lanes, the nearest lane stands for both ends.
    if (!hero.mesStartMove || hero.mesStartBack || hero.numberLaneNew < -1 || hero.numberLaneNew > 1) return;
    const int from = std::clamp(hero.numberLaneOld, -1, 1), to = hero.numberLaneNew;
    if (from == to) return;
    const float done = std::abs(x - static_cast<float>(from) * spacing);
    // Finds the last table frame already reached. If frames 1 to 3 had offsets 0.5, 1.2 and 2.0, a
    // distance of 1.19 would give k = 2, as the tolerance lets 1.2 pass.
    int k = 0;
    while (k < motion.laneFrames() && motion.LaneOffset(k + 1) <= done + kTolerance) ++k;
    if (k >= motion.laneFrames()) return;  // as good as there
    s.laneFrom = from;
    s.laneTo = to;
    s.laneK = k;
}

void HeroReading::ReadHeight(const HeroController& hero, const HeroMotion& motion, float push, float gravity,
                             float y, float vy, RouteSearch::State& s) const {
    if (hero.mesStartJump) {
        s.mode = RouteSearch::Mode::rise;
        s.y0 = std::max(0.0f, hero.maxHeightJump - motion.jumpHeight());
        const float risen = y - s.y0;
        int k = 0;
        while (k < motion.riseFrames() && motion.RiseAt(k + 1) <= risen + kTolerance) ++k;
        // At the top the height no longer tells the frame, so the controller's timer does: 20 rise
        // frames and 0.055 s in frames of 0.02 s give 22.
        if (k >= motion.riseFrames())
            k = motion.riseFrames() + static_cast<int>(hero.countTimeFallNormal / motion.frameSeconds());
        s.tau = std::min(k, motion.riseFrames() + motion.holdFrames());
        return;
    }
    // Running up a ramp lifts the body too: only a clear drop counts as a fall the controller has
    // not flagged.
    const bool airborne = hero.checkFalling || vy < -2.0f;
    // Gravity must be negative for the division below.
    if (!airborne || gravity >= 0.0f) {
        s.mode = RouteSearch::Mode::ground;
        s.y0 = std::max(0.0f, y);
        return;
    }
    // y(t) = y0 - push t + g t² / 2, so v(t) = -push + g t.
    const float t = std::max(0.0f, (vy + push) / gravity);
    // With push 5, gravity -50 and vy -15, t is 0.2 s, or frame 10 at 0.02 s a frame. `y0` is then
    // set from the rounded and capped `tau`, so that the search's fall passes through the present
    // height.
    s.mode = RouteSearch::Mode::fall;
    s.tau = std::min(250, static_cast<int>(std::lround(t / motion.frameSeconds())));
    s.y0 = std::max(0.0f, y - motion.FallAt(push, s.tau));
}

}  // namespace Korvane::Dashvale
