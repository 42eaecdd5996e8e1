#pragma once
#include "content/track/RouteSearch.h"

namespace Korvane::Dashvale {

class HeroController;

// The live hero as the route search's state: which lanes it is between and how far along, how
// much of a roll is left, and whether it rises, holds, falls or runs, at what height. The
// controller keeps no roll clock of its own, so the reading counts the frames since the roll
// was first seen.
class HeroReading {
  public:
    // Call once a frame, before the frame is stepped.
    RouteSearch::State Read(const HeroController& hero, const HeroMotion& motion, float pushAction,
                            float pushRoll, float gravity);
    // Whether the hero is on the ground and doing nothing: a clean point to steer from.
    bool idle() const { return idle_; }

  private:
    void ReadLanes(const HeroController& hero, const HeroMotion& motion, float x,
                   RouteSearch::State& s) const;
    void ReadHeight(const HeroController& hero, const HeroMotion& motion, float push, float gravity, float y,
                    float vy, RouteSearch::State& s) const;

    bool wasRolling_ = false;
    // The roll's slam still drives the fall: a lane change ending after it gives the body the
    // action's push again (in physics, a step later than the frame that reads it).
    bool slamming_ = false;
    bool wasMoving_ = false;
    int rollFrames_ = 0;
    bool idle_ = true;
};

}  // namespace Korvane::Dashvale
