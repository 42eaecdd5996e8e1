#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "content/track/Course.h"
#include "content/track/HeroMotion.h"
#include "content/track/TrackTuning.h"

namespace Korvane::Dashvale {

// Where the hero is when the search begins: on the ground in a lane, or falling from a height
// (as after the bonus road, which drops the hero from 20 units up).
struct RouteStart {
    int lane = 0;
    float y = 0.0f;
    bool falling = false;
};

// One command of a route: 'L', 'R' (lane changes), 'J' (jump), 'D' (roll), at the hero's z.
struct RouteStep {
    float z = 0.0f;
    char command = 0;
};

struct RouteResult {
    std::vector<bool> reached;     // per start: the end of the course can be reached
    std::vector<float> furthest;   // per start: the furthest z the hero stays alive to
    std::vector<RouteStep> route;  // one route that reaches the end, if any
    bool gaveUp = false;           // the search grew past its bound (a broken tuning, not a layout)
    int score = 0;                 // Plan: the pick-up value the route takes

    bool AllReached() const;
    bool AnyReached() const;
};

struct RouteOptions {
    // Kept clear in front of every obstacle (and behind barriers), so that a route never
    // depends on a graze.
    float safetyMargin = 0.25f;
    // The player swipes at most once every this many frames, on that beat (6: 0.1 s at 60 frames
    // a second), so that no route relies on faster or more precisely timed swipes.
    int decisionFrames = 6;
    // Kept clear behind the end of something the hero may stand on (a train) when coming at it
    // from the side: a lane change in behind a train that has just gone by.
    float behindMargin = 0.0f;
    // Leaves out the moves whose fall the live body may take at another speed than the search's:
    // a roll in the air while changing lanes, and a lane change that ends during a roll's slam
    // (the pushes of the two may add up or replace each other within one physics step). A player
    // who can choose keeps to falls that go as planned.
    bool plainFalls = false;
};

// Whether the hero can get through a course at one world speed: a search over every sequence
// of commands — lane changes, jumps, rolls, rolls in the air, running up ramps onto train
// roofs, along roofs and off their ends — frame by frame, with the hero controller's own motion
// (HeroMotion) and the obstacles' real sizes. A route counts only if the hero touches no
// obstacle except by standing on it; side bumps, which only slow the hero down, count as
// failures too. Jumps are made from the ground only, never in mid-air.
class RouteSearch {
  public:
    RouteSearch(const TrackTuning& tuning, float worldSpeed, RouteOptions options = {});

    const HeroMotion& motion() const { return motion_; }

    // Starts all share startZ. At most 8 starts.
    RouteResult Run(const Course& course, float startZ, const std::vector<RouteStart>& starts) const;
    // Lanes -1, 0 and 1 on the ground.
    static std::vector<RouteStart> EveryLane();

    // The hero in the middle of whatever it is doing, as a player steering a live run meets it.
    enum class Mode : uint8_t { ground, rise, fall, slam };
    struct State {
        int laneFrom = 0, laneTo = 0;
        int laneK = 0;  // frames into a lane change
        int roll = 0;   // roll frames left
        Mode mode = Mode::ground;
        int tau = 0;      // frames into the rise or fall
        float y0 = 0.0f;  // ground: the height; rise and fall: where they began
    };
    // The route from `start` that takes the most pick-up value (the course's rewards) and
    // reaches the end of the course; when none does, the one that stays alive furthest
    // (`reached` then holds false). A layer larger than `maxLayer` ends the search there.
    RouteResult Plan(const Course& course, float startZ, const State& start, size_t maxLayer) const;

  private:
    struct Frame {
        float s0, s1;  // the hero's z at the frame's start and end
    };
    // A state reached in a frame, the starts it can be reached from, and how.
    struct Node {
        uint64_t key;
        uint8_t mask;
        int32_t parent;  // index in the frame before
        char command;
        int32_t score;  // pick-up value taken on the way
    };

    static uint64_t Pack(const State& s);
    static State Unpack(uint64_t key);
    float X(const State& s) const;
    float Y(const State& s) const;
    std::optional<State> Step(const Course& course, State s, char command, const Frame& frame) const;
    // The command's effect at the frame's start; false when the hero refuses it.
    bool Command(State& s, char command, float y) const;
    // One frame of lane change, roll and jump or fall: the new height (none: fell too long).
    std::optional<float> Advance(State& s, float y) const;
    // Meets what is underfoot: lands, climbs, runs off an edge; false when it is a wall.
    bool Settle(const Course& course, State& s, float x, float z, float yStart, float& y) const;
    // `plan`: rewards count kPlanScale each and every command costs 1, so that of two routes
    // taking the same the one with fewer swipes wins.
    std::vector<Node> Expand(const Course& course, const std::vector<Node>& layer, const Frame& frame,
                             bool decide, bool plan = false) const;
    // The value of the rewards whose middle the hero passes in this frame while touching them.
    int Taken(const Course& course, const State& s, const Frame& frame) const;
    static std::vector<RouteStep> Trace(const std::vector<std::vector<Node>>& layers, float startZ, float run,
                                        size_t last = 0);
    static size_t Best(const std::vector<Node>& layer);
    // The highest top under the hero's feet, and how far it may rise under them in one frame
    // without being a wall: a ramp's slope, or almost nothing for a flat top.
    struct Ground {
        float height = 0.0f;
        float step = 0.0f;
    };
    Ground Surface(const Course& course, float x, float z, float feet) const;
    bool Hits(const Course& course, float x0, float x1, const Frame& frame, float yPrev, float y1,
              float bodyHeight) const;

    TrackTuning::Hero hero_;
    HeroMotion motion_;
    RouteOptions options_;
    float stepUp_;  // how far a ramp's top rises under the hero in a frame at most
};

}  // namespace Korvane::Dashvale
