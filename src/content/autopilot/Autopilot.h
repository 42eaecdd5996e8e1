#pragma once
#include <array>
#include <memory>

#include "content/autopilot/AutopilotFinger.h"
#include "content/autopilot/AutopilotReport.h"
#include "content/autopilot/HeroReading.h"
#include "content/autopilot/LiveCourse.h"
#include "content/track/RouteSearch.h"
#include "content/track/TrackTuning.h"

namespace Korvane::Dashvale {

class HeroController;
class TerrainController;

// Plays the run as a careful player would: before each frame it reads the live track ahead of
// the hero (LiveCourse), the hero's own state (HeroReading), searches the routes through the
// next moments with the track's route search, and swipes the first command of the best one —
// the safe route that takes the most coins and pick-ups with the fewest swipes — on the real
// touch input (AutopilotFinger). It plans on the search's swipe beat, not every frame. Cornered with no route
// left, it double-taps for a hoverboard when the player owns one, whose shield takes the hit. It steers only
// on foot in play; flights and the bonus road fly themselves. Asked to crash, it heads for the nearest
// obstacle at the hero's height and runs into it.
class Autopilot {
  public:
    Autopilot();

    // Call before each frame is stepped; `dt` is the frame about to be stepped.
    void BeforeFrame(float dt);
    // Counts what the last frame did (coins, pick-ups, power-ups, a crash) without steering.
    void Observe();
    // From now on steer into the next obstacle instead of around it.
    void SetCrash(bool crash) { crash_ = crash; }
    // Lifts the thumb; the next BeforeFrame puts it down again.
    void Stop();
    // A fresh start, as for a new scenario: an empty report, the thumb off the screen.
    void ResetReport();

    const AutopilotReport& report() const { return report_; }
    // A run is on: in play, in a flight scene or on the bonus road.
    static bool RunOn();

  private:
    struct Scene {
        HeroController* hero = nullptr;
        TerrainController* track = nullptr;
    };
    static Scene FindScene();
    static bool Steerable();
    void Steer(const Scene& scene);
    void SteerIntoObstacle(const Scene& scene);
    const RouteSearch& SearchFor(const HeroController& hero, float worldSpeed);
    bool Swipe(char command);
    RouteResult PlanFrom(const HeroController& hero, const RouteSearch& search,
                         const RouteSearch::State& state);
    RouteResult PlanWithPlainFalls(const HeroController& hero, const RouteSearch& search,
                                   const RouteSearch::State& state);
    void Land(const HeroController& hero, RouteSearch::State& state) const;
    bool NearEnd(const RouteResult& plan, float speed) const;
    static bool BoardAtHand();

    TrackTuning tuning_;
    LiveCourse live_;
    HeroReading reading_;
    AutopilotFinger finger_;
    std::unique_ptr<RouteSearch> search_;
    std::unique_ptr<RouteSearch> plainSearch_;  // the same, keeping to falls that go as planned
    float searchSpeed_ = -1.0f;
    bool searchPower_ = false;
    bool crash_ = false;
    int sincePlan_ = 1 << 20;  // frames since the last plan
    bool cornered_ = false;    // the last plan found no way to the end of what it read
    int searchMade_ = 0;       // counts the searches made for new speeds and jumps
    int plannedWith_ = -1;     // the search the last plan was made with
    RouteSearch::Mode lastMode_ = RouteSearch::Mode::ground;  // the hero as read a frame ago
    int lastLane_ = 0;
    int lastCoins_ = -1;
    bool prevRunOn_ = false;
    std::array<bool, AutopilotReport::kPowerUpCount> wasOn_{};
    AutopilotReport report_;
};

}  // namespace Korvane::Dashvale
