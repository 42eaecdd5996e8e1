#include <gtest/gtest.h>

#include "engine/render/FramePacer.h"

using namespace engine;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Plays frames of `work` (drawing) and `swap` (the time the swap blocked) through a pacer and
// gives the waits it asked for.
std::vector<Clock::duration> Play(FramePacer& pacer, int frames, Clock::duration work, Clock::duration swap) {
    std::vector<Clock::duration> waits;
    Clock::time_point now{};
    for (int i = 0; i < frames; ++i) {
        now += work;
        const Clock::time_point swapStart = now;
        now += swap;
        const Clock::duration wait = pacer.AfterSwap(swapStart, now);
        waits.push_back(wait);
        now += wait;
    }
    return waits;
}

TEST(FramePacer, WithoutVsyncFramesStartOnePeriodApart) {
    FramePacer pacer(0);  // no refresh rate reported: 60 Hz
    EXPECT_NEAR(std::chrono::duration<double>(pacer.period()).count(), 1.0 / 60.0, 1e-6);
    const auto waits = Play(pacer, 120, milliseconds(2), microseconds(50));
    EXPECT_FALSE(pacer.vsyncSeen());
    // After the first frame each one waits out what drawing left of its 16.7 ms.
    for (size_t i = 1; i < waits.size(); ++i) EXPECT_NEAR(Ms(waits[i]), 1000.0 / 60.0 - 2.05, 0.01) << i;
}

TEST(FramePacer, ASwapThatWaitsForTheDisplayIsLeftAlone) {
    FramePacer pacer(60);
    const auto waits = Play(pacer, 60, milliseconds(3), microseconds(13600));
    EXPECT_TRUE(pacer.vsyncSeen());
    for (size_t i = 30; i < waits.size(); ++i) EXPECT_EQ(waits[i], Clock::duration::zero()) << i;
}

TEST(FramePacer, AFrameThatOverrunsStartsANewBeatInsteadOfRushing) {
    FramePacer pacer(120);
    Clock::time_point now{};
    auto frame = [&](Clock::duration work) {
        now += work;
        const Clock::time_point swapStart = now;
        now += microseconds(10);
        const Clock::duration wait = pacer.AfterSwap(swapStart, now);
        now += wait;
        return Ms(wait);
    };
    for (int i = 0; i < 40; ++i) frame(milliseconds(1));
    EXPECT_EQ(frame(milliseconds(50)), 0.0) << "late: nothing to wait";
    // The frames it missed are not made up by rushing the next ones.
    EXPECT_NEAR(frame(milliseconds(1)), 1000.0 / 120.0 - 1.01, 0.01);
    EXPECT_NEAR(frame(milliseconds(1)), 1000.0 / 120.0 - 1.01, 0.01);
}

}  // namespace
