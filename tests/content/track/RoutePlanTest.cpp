#include <gtest/gtest.h>

#include "content/track/Course.h"
#include "content/track/RouteSearch.h"
#include "content/track/TrackTuning.h"

using namespace Korvane::Dashvale;

namespace {

const TrackTuning& Tuning() {
    static const TrackTuning tuning = TrackTuning::LoadDefault();
    return tuning;
}

// A train of the given lane, solid from the ground to its roof.
CourseSolid Train(int lane, float z0, float z1) {
    CourseSolid s;
    s.x0 = static_cast<float>(lane) * 5.0f - 2.0f;
    s.x1 = static_cast<float>(lane) * 5.0f + 2.0f;
    s.z0 = z0;
    s.z1 = z1;
    s.topNear = s.topFar = 6.5f;
    s.walkable = true;
    return s;
}

// Coins along a lane at ground level, one every 3 units.
void Coins(Course& course, int lane, float z0, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(lane) * 5.0f;
        course.AddReward({x - 0.45f, x + 0.45f, 0.55f, 1.45f, z0 + 3.0f * static_cast<float>(i), 1});
    }
}

RouteSearch::State OnFoot(int lane) {
    RouteSearch::State s;
    s.laneFrom = s.laneTo = lane;
    return s;
}

TEST(RoutePlan, TakesTheSafeRouteWithTheMostPickUps) {
    Course course(Tuning());
    course.AddRunUp(90.0f);
    Coins(course, 1, 20.0f, 8);    // worth 8, in the open
    Coins(course, -1, 20.0f, 12);  // worth more, but a train stands on them
    course.AddSolid(Train(-1, 15.0f, 60.0f));
    const RouteSearch search(Tuning(), Tuning().StartSpeed());
    const RouteResult plan = search.Plan(course, 0.0f, OnFoot(0), 100000);
    ASSERT_TRUE(plan.reached[0]);
    EXPECT_EQ(plan.score, 8);
    ASSERT_FALSE(plan.route.empty());
    EXPECT_EQ(plan.route.front().command, 'R');

    // Without pick-ups the plan is the plain search's: keep running, nothing to swipe for.
    Course bare(Tuning());
    bare.AddRunUp(90.0f);
    bare.AddSolid(Train(-1, 15.0f, 60.0f));
    const RouteResult idle = search.Plan(bare, 0.0f, OnFoot(0), 100000);
    EXPECT_TRUE(idle.reached[0]);
    EXPECT_TRUE(idle.route.empty());
    EXPECT_EQ(idle.score, 0);
}

TEST(RoutePlan, WithNoWayThroughItReportsTheRouteThatLastsLongest) {
    Course course(Tuning());
    course.AddRunUp(120.0f);
    for (int lane = -1; lane <= 1; ++lane)
        course.AddSolid(Train(lane, 60.0f + 10.0f * static_cast<float>(lane + 1), 120.0f));
    const RouteSearch search(Tuning(), Tuning().StartSpeed());
    const RouteResult plan = search.Plan(course, 0.0f, OnFoot(0), 100000);
    EXPECT_FALSE(plan.reached[0]);
    EXPECT_GT(plan.furthest[0], 70.0f) << "the right lane's train stands furthest off";
    EXPECT_LT(plan.furthest[0], 80.0f);
    ASSERT_FALSE(plan.route.empty());
    EXPECT_EQ(plan.route.front().command, 'R');
}

}  // namespace
