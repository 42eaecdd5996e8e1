/*
 * Checks the server time estimate and three kinds of interval timer against clocks the tests set
 * by hand, so nothing sleeps. ServerTimeTool follows the real-time clock and the timers follow the
 * game clock; both are static state, which the fixture resets around each test. The timers differ
 * in how they schedule: IntervalTime counts from the moment it fired, HighIntervalTime keeps to a
 * steady grid, and IntervalRandomTime draws a new due time only through IsAutoNextTime.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "net/HighIntervalTime.h"
#include "net/IntervalRandomTime.h"
#include "net/IntervalTime.h"
#include "net/ServerTimeTool.h"

namespace NetWork {
namespace {

// The clocks are the engine's; the tests stand in for the World that advances them.
class ClockTest : public testing::Test {
  protected:
    // The clocks are static and outlive a test, so a leftover value would shift whatever runs
    // next. Resetting on both sides also covers tests that do not use this fixture.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::Time::time = 0;
        engine::Time::realtimeSinceStartup = 0;
        // The references are cleared directly because Set ignores 0 and so cannot undo an earlier
        // value.
        ServerTimeTool::serverTimeSpanSeconds = ServerTimeTool::realtimeSinceStartup = 0;
        ServerTimeTool::serverLoginTimeSpanSeconds = ServerTimeTool::realtimeLoginSinceStartup = 0;
    }
    static void GameClock(float t) { engine::Time::time = t; }
    static void RealClock(double t) { engine::Time::realtimeSinceStartup = t; }
};

using ServerTimeToolTest = ClockTest;

TEST_F(ServerTimeToolTest, BeforeAnySetItCountsSecondsSinceStart) {
    RealClock(12.25);
    EXPECT_DOUBLE_EQ(ServerTimeTool::ServerTimeSpanSeconds(), 12.25);
}

TEST_F(ServerTimeToolTest, AdvancesWithRealTimeAndRoundsHalfToEven) {
    RealClock(3);
    // The estimate is the reference plus the real seconds since it was set: 1000 + (5.5 - 3) =
    // 1002.5. Halves go to the even neighbour, so 1002.5 gives 1002 while 1003.5, a second later,
    // gives 1004.
    ServerTimeTool::Set(1000);
    RealClock(5.5);
    EXPECT_DOUBLE_EQ(ServerTimeTool::ServerTimeSpanSeconds(), 1002.5);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1002);
    RealClock(6.5);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1004);
    RealClock(6.6);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1004);
    EXPECT_NEAR(ServerTimeTool::realDeltaTimeSinceStartup(), 3.6, 1e-9);
}

TEST_F(ServerTimeToolTest, ZeroOrUnchangedReferenceIsIgnored) {
    RealClock(1);
    ServerTimeTool::Set(1000);
    RealClock(4);
    // None of these three calls may move the stored start time. Had the repeated 1000 been taken
    // at 4, the estimate would have dropped from 1003 back to 1000.
    ServerTimeTool::Set(0);
    ServerTimeTool::Set(-5);
    ServerTimeTool::Set(1000);
    EXPECT_DOUBLE_EQ(ServerTimeTool::realtimeSinceStartup, 1);
    EXPECT_DOUBLE_EQ(ServerTimeTool::ServerTimeSpanSeconds(), 1003);
}

TEST_F(ServerTimeToolTest, LoginReferenceIsSetUnconditionally) {
    RealClock(2);
    ServerTimeTool::SetLogin(500);
    RealClock(3);
    // Repeating the same value still moves the login start time to 3, so at 4 the estimate is 500
    // + 1; had the call been ignored, it would be 502.
    ServerTimeTool::SetLogin(500);
    RealClock(4);
    EXPECT_DOUBLE_EQ(ServerTimeTool::ServerLoginTimeSpanSeconds(), 501);
    EXPECT_DOUBLE_EQ(ServerTimeTool::realDeltaLoginTimeSinceStartup(), 1);
}

TEST_F(ServerTimeToolTest, BeyondThe32BitRangeItClamps) {
    // 3000000000 lies above INT32_MAX, which is 2147483647.
    ServerTimeTool::Set(3.0e9);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), INT32_MAX);
}

using IntervalTimeTest = ClockTest;

TEST_F(IntervalTimeTest, FiresStrictlyAfterTheIntervalWithoutCarryingLateness) {
    GameClock(10);
    // Created at 10, the timer is due after 11, and 11.0 itself does not count. Firing at 11.01
    // moves the due time to 12.01, which is why 12.0 is still too early and 12.02 is not.
    IntervalTime timer(1);
    const std::pair<float, bool> queries[] = {
        {11.0f, false}, {11.01f, true}, {11.5f, false}, {12.0f, false}, {12.02f, true}};
    for (auto [t, expected] : queries) {
        GameClock(t);
        EXPECT_EQ(timer.IsNextTime(), expected) << "t = " << t;
    }
}

TEST_F(IntervalTimeTest, FirstIntervalAndForcing) {
    GameClock(0);
    // The first argument, 0.5, sets the first wait, so a query at 0.6 already fires.
    IntervalTime timer(0.5f, 2);
    GameClock(0.6f);
    EXPECT_TRUE(timer.IsNextTime());
    GameClock(1.0f);
    EXPECT_FALSE(timer.IsNextTime());
    // Forcing lasts for one query: the firing it allows schedules the next one, so a second query
    // at the same moment is refused.
    timer.ForceNextTime();
    EXPECT_TRUE(timer.IsNextTime());
    EXPECT_FALSE(timer.IsNextTime());
    // Since firing needs a time strictly past the due time, a due time of 0 would not be enough
    // when the clock itself stands at 0.
    GameClock(0);
    timer.ForceNextTime();
    EXPECT_TRUE(timer.IsNextTime()) << "even at the very start of the game clock";
}

TEST_F(IntervalTimeTest, HighIntervalCarriesLatenessOver) {
    HighIntervalTime timer(1);
    // Firing late at 1.2 leaves the next due time at 2.0 instead of moving it to 2.2. Reaching the
    // due time is enough here, unlike with IntervalTime.
    const std::pair<float, bool> queries[] = {
        {0.0f, true}, {1.2f, true}, {2.0f, true}, {2.9f, false}, {3.0f, true}};
    for (auto [t, expected] : queries) {
        GameClock(t);
        EXPECT_EQ(timer.IsNextTime(), expected) << "t = " << t;
    }
    // In the long run: one per interval, however irregular the queries.
    HighIntervalTime steady(0.1f);
    int fired = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        GameClock(static_cast<float>(frame) * 0.033f);
        fired += steady.IsNextTime() ? 1 : 0;
    }
    // The last frame is at 999 * 0.033 = 32.97 s, which holds about 330 intervals of 0.1 s. A
    // timer that restarted at each late firing would fire on every fourth frame only, about 250
    // times.
    EXPECT_NEAR(fired, 330, 2);
}

TEST_F(IntervalTimeTest, RandomIntervalStaysWithinItsBounds) {
    engine::Random::InitState(3);
    GameClock(0);
    IntervalRandomTime timer(2, 3);
    EXPECT_FLOAT_EQ(timer.x(), 2);
    EXPECT_FLOAT_EQ(timer.y(), 3);
    EXPECT_TRUE(timer.IsNextTime()) << "a new timer is due at once";
    EXPECT_TRUE(timer.IsAutoNextTime());
    for (int i = 0; i < 50; ++i) {
        float t = engine::Time::time;
        EXPECT_GE(timer.nextTime, t + 2);
        EXPECT_LE(timer.nextTime, t + 3);
        // Each round moves the clock to the drawn due time and then 1 ms past it, so the bounds
        // can be checked without knowing the draw. IsAutoNextTime comes last because a successful
        // call replaces nextTime. After 50 rounds the clock is near 150 s at most, where a float
        // still resolves 0.001.
        GameClock(timer.nextTime);
        EXPECT_FALSE(timer.IsNextTime()) << "due only strictly after nextTime";
        EXPECT_FALSE(timer.IsAutoNextTime());
        GameClock(timer.nextTime + 0.001f);
        EXPECT_TRUE(timer.IsNextTime());
        EXPECT_TRUE(timer.IsNextTime()) << "IsNextTime does not reschedule";
        EXPECT_TRUE(timer.IsAutoNextTime());
    }
}

}  // namespace
}  // namespace NetWork
