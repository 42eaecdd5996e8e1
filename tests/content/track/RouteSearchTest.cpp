/*
 * Runs the route search over small hand-made segments and checks which can be passed, from which
 * entry lanes, and how far a blocked hero gets. Objects go into a segment, the segment into a
 * course behind an empty run-up, and the search runs over that course at a given speed. The last
 * tests check the jump, roll and lane-change figures from the shared tuning, on which the verdicts
 * for those segments rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/track/Course.h"
#include "content/track/HeroMotion.h"
#include "content/track/LayoutVariants.h"
#include "content/track/RouteSearch.h"
#include "content/track/TrackTestSupport.h"
#include "content/track/TrackTuning.h"
#include "meta/Modules.h"

using namespace Korvane::Dashvale;
using tracktest::Make;
using K = LayoutKind;

namespace {

// Loaded on first use and kept until the program ends, so the tests share one tuning and the
// reference stays good.
const TrackTuning& Tuning() {
    static const TrackTuning tuning = TrackTuning::LoadDefault();
    return tuning;
}

// Results are in course units, so place 35 of the segment lies at z 55 behind this run-up.
constexpr float kRunUp = 20.0f;

// Shows the given objects exactly as listed: their chances and substitutes play no part. The
// course starts at z 0 with the run-up, followed by a 60-unit segment.
RouteResult Search(const std::vector<LayoutObject>& objects, float speed, float runUp = kRunUp,
                   std::vector<RouteStart> starts = RouteSearch::EveryLane()) {
    TrackSegment segment = tracktest::Segment("T01", 60.0f);
    segment.displays = objects;
    // These pointers lead into segment.displays, so that list must not change once they are taken.
    std::vector<const LayoutObject*> shown;
    for (const LayoutObject& o : segment.displays) shown.push_back(&o);
    Course course(Tuning());
    course.AddRunUp(runUp);
    course.AddSegment(segment, shown);
    return RouteSearch(Tuning(), speed).Run(course, 0.0f, starts);
}

std::string Route(const RouteResult& r) {
    std::string text;
    for (const RouteStep& step : r.route)
        text += std::string(1, step.command) + "@" + std::to_string(step.z) + " ";
    return text;
}

// A negative speedMove drives the train towards the hero, as in the cases below.
LayoutObject Moving(int lane, float z, float length, float speedMove) {
    LayoutObject o = Make(K::trainMoving, lane, lane, z, length);
    o.speedMove = speedMove;
    return o;
}

// Spans the three lanes; height decides whether a hero on a train roof fits beneath it.
LayoutObject Tunnel(float z, float length, float height) {
    LayoutObject o = Make(K::tunnel, -1, 1, z, length);
    o.height = height;
    return o;
}

// Fair means that the hero gets through from each entry lane, unfair that he gets through from
// none. A fixture passable from only some lanes fits neither and needs a test of its own.
struct Case {
    const char* name;
    std::vector<LayoutObject> objects;
    bool fair;
};

// Each case is a 60-unit segment after a 20-unit empty run-up, entered from every lane.
const std::vector<Case>& Cases() {
    // Places are z within the segment. A ramp ends where its train begins: 14 + 16 = 30 for the
    // usable one, 26 + 4 = 30 for the steep one. In the hand-over case lane 1 is free up to 30 and
    // lane 0 only from 30 on, so the two openings touch but never overlap, and a lane change needs
    // them to overlap.
    static const std::vector<Case> cases = {
        {"an empty street", {}, true},
        {"a wall of trains across every lane",
         {Make(K::trainStanding, -1, -1, 30, 20), Make(K::trainStanding, 0, 0, 30, 20),
          Make(K::trainStanding, 1, 1, 30, 20)},
         false},
        {"low barriers across every lane are jumped", {Make(K::lowBarrier, -1, 1, 35)}, true},
        {"high barriers across every lane are rolled under", {Make(K::highBarrier, -1, 1, 35)}, true},
        {"a low barrier with a high one just behind it leaves no time to land and roll",
         {Make(K::lowBarrier, -1, 1, 35), Make(K::highBarrier, -1, 1, 36.5f)},
         false},
        {"a wall of trains with a ramp onto the middle one",
         {Make(K::ramp, 0, 0, 14, 16), Make(K::trainStanding, -1, -1, 30, 25),
          Make(K::trainStanding, 0, 0, 30, 25), Make(K::trainStanding, 1, 1, 30, 25)},
         true},
        {"a ramp too steep to run up is a wall",
         {Make(K::ramp, 0, 0, 26, 4), Make(K::trainStanding, -1, -1, 30, 25),
          Make(K::trainStanding, 0, 0, 30, 25), Make(K::trainStanding, 1, 1, 30, 25)},
         false},
        {"a roof route under a tunnel roof with head room",
         {Tunnel(10, 45, 11.0f), Make(K::ramp, 0, 0, 14, 16), Make(K::trainStanding, -1, -1, 30, 25),
          Make(K::trainStanding, 0, 0, 30, 25), Make(K::trainStanding, 1, 1, 30, 25)},
         true},
        {"a tunnel roof too low for a hero on a train roof",
         {Tunnel(10, 45, 7.0f), Make(K::ramp, 0, 0, 14, 16), Make(K::trainStanding, -1, -1, 30, 25),
          Make(K::trainStanding, 0, 0, 30, 25), Make(K::trainStanding, 1, 1, 30, 25)},
         false},
        {"a standing train leaves time to swerve once the side lanes open",
         {Make(K::trainStanding, -1, -1, 0, 30), Make(K::trainStanding, 1, 1, 0, 30),
          Make(K::trainStanding, 0, 0, 45, 15)},
         true},
        {"the same train driving towards the hero arrives before the side lanes open",
         {Make(K::trainStanding, -1, -1, 0, 30), Make(K::trainStanding, 1, 1, 0, 30),
          Moving(0, 45, 15, -0.2f)},
         false},
        {"a train coming down the middle with the side lanes free", {Moving(0, 35, 25, -0.2f)}, true},
        {"a single-lane high barrier between trains: roll, do not swerve",
         {Make(K::trainStanding, -1, -1, 20, 30), Make(K::trainStanding, 1, 1, 20, 30),
          Make(K::highBarrier, 0, 0, 35)},
         true},
        {"trains handing over from one lane to the next leave no moment to change lanes",
         {Make(K::trainStanding, -1, -1, 0, 60), Make(K::trainStanding, 0, 0, 0, 30),
          Make(K::trainStanding, 1, 1, 30, 30)},
         false},
        {"a low wall, then a high wall 12 on: jump, then roll in the air",
         {Make(K::lowBarrier, -1, 1, 35), Make(K::highBarrier, -1, 1, 47)},
         true},
    };
    return cases;
}

}  // namespace

// Both ends of the speed range have to agree with the table: a faster hero jumps further but has
// less time to react, so a pass at one speed says nothing about the other.
TEST(RouteSearch, TellsFairFixturesFromBlockedOnes) {
    const TrackTuning& t = Tuning();
    for (float speed : {t.StartSpeed(), t.TopSpeed()}) {
        for (const Case& c : Cases()) {
            const RouteResult r = Search(c.objects, speed);
            // A search that gave up has not shown that the way is blocked, so an unfair case must
            // not pass on that ground.
            EXPECT_FALSE(r.gaveUp) << c.name;
            if (c.fair)
                EXPECT_TRUE(r.AllReached()) << c.name << " at " << speed << " units/s";
            else
                EXPECT_FALSE(r.AnyReached()) << c.name << " at " << speed << " units/s: " << Route(r);
        }
    }
}

TEST(RouteSearch, ReportsTheRouteItFoundAndHowFarAFailedStartGot) {
    // The barrier stands at 20 + 35 = 55 in course units, the units in which the steps are given.
    const float barrier = kRunUp + 35.0f;
    const RouteResult r =
        Search({Make(K::lowBarrier, -1, 1, 35)}, Tuning().StartSpeed(), kRunUp, {{0, 0.0f, false}});
    ASSERT_TRUE(r.AllReached());
    // The same speed as in the search, since the length of a jump depends on it. With a jump of
    // about 20 units, only a 'J' between roughly 35 and 55 can be the one that clears the barrier.
    const HeroMotion motion(Tuning(), Tuning().StartSpeed());
    int jumps = 0;
    for (const RouteStep& step : r.route)
        if (step.command == 'J' && step.z < barrier && step.z > barrier - motion.JumpLength()) ++jumps;
    EXPECT_EQ(jumps, 1) << Route(r);

    // The wall begins at 20 + 30 = 50, so each lane has to report a place between 49 and 51: the
    // hero ran up to the train and no further.
    const RouteResult blocked = Search({Make(K::trainStanding, -1, 1, 30, 20)}, Tuning().StartSpeed());
    ASSERT_FALSE(blocked.AnyReached());
    // Run returns no steps when no start gets through; the places in furthest are then what is
    // left to go by.
    ASSERT_TRUE(blocked.route.empty());
    for (float z : blocked.furthest) {
        EXPECT_GT(z, kRunUp + 29.0f);
        EXPECT_LT(z, kRunUp + 31.0f);
    }
}

TEST(RouteSearch, EntryLanesAreTriedOneByOne) {
    // A train from the very start of lane -1: only a hero who starts elsewhere gets through.
    const std::vector<LayoutObject> objects = {Make(K::trainStanding, -1, -1, 0, 40)};
    // Without a run-up the hero is level with the train at z 0, so entry lane -1 is lost at once.
    // The results keep the order of the starts, lane -1 first.
    const RouteResult r = Search(objects, Tuning().StartSpeed(), 0.0f);
    ASSERT_EQ(r.reached.size(), 3u);
    EXPECT_FALSE(r.reached[0]);
    EXPECT_TRUE(r.reached[1]);
    EXPECT_TRUE(r.reached[2]);
    EXPECT_TRUE(Search(objects, Tuning().StartSpeed()).AllReached())
        << "with a run-up the hero moves over first";
}

TEST(RouteSearch, AFallingStartLandsOnWhatIsBelow) {
    // Dropped from 20 up over a wall of trains, the hero lands on a roof and runs off its end.
    const std::vector<LayoutObject> wall = {Make(K::trainStanding, -1, -1, 0, 50),
                                            Make(K::trainStanding, 0, 0, 0, 50),
                                            Make(K::trainStanding, 1, 1, 0, 50)};
    // The roofs end at 50 and the segment at 60, so the hero must also survive the step down to
    // the ground.
    for (float speed : {Tuning().StartSpeed(), Tuning().TopSpeed()})
        EXPECT_TRUE(Search(wall, speed, 0.0f, {{0, 20.0f, true}}).AllReached()) << speed;
    // A low start inside a train is no start at all.
    EXPECT_FALSE(Search(wall, Tuning().StartSpeed(), 0.0f, {{0, 3.0f, true}}).AnyReached());
}

// Ties the tuning to how the run should feel, so an edit to the tuning file that shifts a jump or
// a roll shows up here and not as puzzling route failures. The figures depend on each other: about
// 0.7 s in the air at about 30 units/s gives 21 units, inside the 20 +/- 2 asked of the jump
// length.
TEST(HeroMotion, MatchesTheFeelTargetsAtTheStartSpeed) {
    const TrackTuning& t = Tuning();
    const HeroMotion start(t, t.StartSpeed());
    EXPECT_NEAR(t.StartSpeed(), 30.0f, 1.0f);
    EXPECT_NEAR(t.TopSpeed(), 58.0f, 1.0f);
    EXPECT_GE(start.LaneChangeSeconds(), 0.15f);
    EXPECT_LE(start.LaneChangeSeconds(), 0.2f);
    EXPECT_NEAR(start.JumpAirSeconds(), 0.7f, 0.05f);
    EXPECT_NEAR(start.JumpLength(), 20.0f, 2.0f);
    EXPECT_NEAR(static_cast<float>(start.rollFrames()) * start.frameSeconds(), 0.6f, 0.02f);
    // A low barrier is cleared, a high one's top and a train roof are out of reach.
    const float low = InfoOf(K::lowBarrier).defaultHeight, high = InfoOf(K::highBarrier).defaultHeight;
    // The margin of 0.3 keeps the jump from only just grazing the top of a low barrier.
    EXPECT_GT(start.jumpHeight(), low + 0.3f);
    EXPECT_LT(start.jumpHeight(), high);
    EXPECT_LT(start.jumpHeight(), InfoOf(K::trainStanding).defaultHeight);
    // Rolling fits under a high barrier, standing does not.
    EXPECT_LT(t.hero.bodyHeight * 0.5f, LayoutSizes::highBarrierGap);
    // Together with the check above this makes the roll necessary: if a standing hero fitted the
    // gap, high barriers would be no obstacle.
    EXPECT_GT(t.hero.bodyHeight, LayoutSizes::highBarrierGap);
    // The jump lands with a snap: the fall is shorter than the rise and hold.
    EXPECT_LT(start.JumpAirSeconds() -
                  static_cast<float>(start.riseFrames() + start.holdFrames()) * start.frameSeconds(),
              0.25f);
}

TEST(TrackTuning, CoversTheSpeedsTheRunReaches) {
    const TrackTuning& t = Tuning();
    // The tuning holds its own copy of the speed cap, and the two must not drift apart.
    EXPECT_FLOAT_EQ(t.world.maxSpeedGame, Modules::maxSpeedGame);
    // Strictly above, because the speed may pass the cap by one step and the route checks go no
    // higher than TopSpeed.
    EXPECT_GT(t.TopSpeed(), t.WorldSpeed(Modules::maxSpeedGame));
}
