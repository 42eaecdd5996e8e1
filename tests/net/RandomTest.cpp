/*
 * Checks the bounds and distinctness of RandomCenter's draws, and that RandomIdxs hands out each
 * index once per Reset. Each test seeds with a fixed number before drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "net/RandomCenter.h"
#include "net/RandomIdxs.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

TEST(RandomCenter, RandomListDrawsDistinctValuesOrTheWholeRange) {
    RandomCenter& random = RandomCenter::Instance();
    random.InitState(11);
    auto drawn = random.GetRandomList(5, 15, 4);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
    for (int v : drawn) {
        EXPECT_GE(v, 5);
        EXPECT_LT(v, 15);
    }
    // The range holds 7 - 3 = 4 values, so asking for four or for ten returns them all. The vector
    // comparison also requires ascending order.
    EXPECT_EQ(random.GetRandomList(3, 7, 4), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(random.GetRandomList(3, 7, 10), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(random.GetRandomList(7, 7, 1).empty());
    EXPECT_TRUE(random.GetRandomList(9, 2, 1).empty());
    EXPECT_TRUE(random.GetRandomList(0, 10, 0).empty());
    // The span is 4294967295, which does not fit a signed 32-bit int.
    EXPECT_EQ(random.GetRandomList(INT32_MIN, INT32_MAX, 3).size(), 3u) << "a huge range must not overflow";
}

TEST(RandomCenter, RangesFollowTheEngineConvention) {
    RandomCenter& random = RandomCenter::Instance();
    random.InitState(5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = random.GetIntRange(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        // The upper bound is excluded for integers, so 2 is the highest value of [0, 3); the float
        // checks accept both bounds.
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = random.GetFloatRange(-1, 1);
        EXPECT_GE(f, -1);
        EXPECT_LE(f, 1);
        float r = random.GetRandom();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 1);
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(RandomIdxs, DrawsEveryIndexOnceThenRefuses) {
    engine::Random::InitState(9);
    RandomIdxs idxs;
    idxs.Reset(6);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(idxs.GetValue());
    // Draw order is random, so sorting first lets one comparison rule out repeats and gaps.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Capturing starts after the six good draws, so the error must come from the seventh.
    LogCapture log;
    EXPECT_EQ(idxs.GetValue(), -1);
    EXPECT_TRUE(log.HasError("RandomIdxs"));
    idxs.Reset(2);
    EXPECT_EQ(idxs.ranIdxs.size(), 2u) << "Reset starts over";
}

}  // namespace
}  // namespace NetWork
