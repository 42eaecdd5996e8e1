/*
 * Steps the shared game speed from 0.78 past its cap, about 0.001 at a time (720 × 0.001 = 0.72),
 * and checks the clamp and the returned flag.
 */
#include <gtest/gtest.h>

#include "game/SpeedGrowth.h"
#include "game/hero/HeroWorld.h"

namespace herotest {
namespace {

TEST(SpeedGrowth, PassesTheCapAfter720StepsInFloatsThenStops) {
    ModulesSnapshot saved;
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0.78f;
    for (int i = 0; i < 719; ++i) ASSERT_TRUE(SpeedGrowth::Step());
    EXPECT_LE(Modules::speedGame, Modules::maxSpeedGame);
    ASSERT_TRUE(SpeedGrowth::Step());
    EXPECT_GT(Modules::speedGame, 1.5f);
    EXPECT_NEAR(Modules::speedGame, 1.50002f, 2e-6f);

    // The step after the overshoot returns false and pulls the speed back from about 1.50002 to
    // exactly 1.5.
    EXPECT_FALSE(SpeedGrowth::Step()) << "the growth stops for the rest of the run";
    EXPECT_EQ(Modules::speedGame, 1.5f);

    // Outside play the speed stands while the schedule goes on.
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.0f;
    EXPECT_TRUE(SpeedGrowth::Step());
    EXPECT_EQ(Modules::speedGame, 1.0f);
    saved.Restore();
}

}  // namespace
}  // namespace herotest
