/*
 * Checks when an obstacle shows itself, when it gives way to its alternative, and how a moving one
 * travels and disappears. The decision is made in CallStart from the global Modules state and the
 * obstacle's own position and length, so a test sets all of these first and then looks at the
 * active flags. Movement is checked by running frames of the world afterwards. Modules is shared
 * by the whole process, so the fixture puts back what its tests change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/BarrierController.h"
#include "game/ItemInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

class BarrierControllerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Modules::statusGame = statusGame;
        Modules::gameGuide = gameGuide;
        // These three flags are switched off and not restored to an earlier value, unlike the
        // settings around them.
        Modules::useRocket = Modules::useCable = Modules::useBonus = false;
        Modules::speedGame = speedGame;
    }
    // The position is the obstacle's centre, so its rear, the edge nearer the hero, lies at z −
    // length / 2: a centre of 120 and a length of 20 give 110.
    BarrierController* Obstacle(float z, float length) {
        engine::GameObject* o = engine::GameObject::Create("Obstacle");
        o->transform()->SetPosition({0.0f, 0.0f, z});
        auto* barrier = o->AddComponent<BarrierController>();
        barrier->lengthBarrier = length;
        return barrier;
    }

    // Saved by the member initialisers, which run when the fixture is constructed and so before a
    // test body can change the values.
    StatusGame statusGame = Modules::statusGame;
    std::string gameGuide = Modules::gameGuide;
    float speedGame = Modules::speedGame;
    engine::World world;
};

TEST_F(BarrierControllerTest, AppearanceFollowsGuideStateAndFlight) {
    struct Case {
        const char* name;
        StatusGame state;
        float z, length;
        bool guide, rocket, bonus, shown;
    };
    // Pairs of rows close in on a limit from both sides: in the menu the rears are 34 − 5 = 29
    // (hidden) and 36 − 5 = 31 (shown), and on the jetpack a length of 3 is hidden while 3.5 is
    // shown.
    const Case cases[] = {
        {"play near", StatusGame::play, 5.0f, 10.0f, false, false, false, true},
        {"guide", StatusGame::play, 80.0f, 10.0f, true, false, false, false},
        {"menu, rear within take-off", StatusGame::menu, 34.0f, 10.0f, false, false, false, false},
        {"menu, rear beyond take-off", StatusGame::menu, 36.0f, 10.0f, false, false, false, true},
        {"start near", StatusGame::start, 10.0f, 2.0f, false, false, false, false},
        {"bonus effect on the bonus road", StatusGame::bonusEffect, 5.0f, 2.0f, false, false, true, true},
        {"over", StatusGame::over, 80.0f, 10.0f, false, false, false, false},
        {"jetpack, short", StatusGame::play, 50.0f, 3.0f, false, true, false, false},
        {"jetpack, long", StatusGame::play, 50.0f, 3.5f, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::statusGame = c.state;
        Modules::gameGuide = c.guide ? "YES" : "NO";
        Modules::useRocket = c.rocket;
        Modules::useBonus = c.bonus;
        BarrierController* barrier = Obstacle(c.z, c.length);
        barrier->CallStart();
        EXPECT_EQ(barrier->gameObject()->activeSelf(), c.shown);
        // startNow has to agree with visibility, so a hidden obstacle is not left marked as
        // started.
        EXPECT_EQ(barrier->startNow, c.shown);
    }
}

TEST_F(BarrierControllerTest, PercentShowPicksTheObstacleOrItsAlternative) {
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    // At the two extremes the random draw has one possible result, so twenty repeats can be
    // checked without fixing a seed.
    for (int percent : {100, 0}) {
        SCOPED_TRACE(percent);
        BarrierController* barrier = Obstacle(40.0f, 10.0f);
        barrier->percentShow = percent;
        engine::GameObject* other = engine::GameObject::Create("Coins");
        auto* coin = engine::GameObject::Create("Coin", other)->AddComponent<ItemInformation>();
        // Both the coin and its parent start hidden, so finding them active shows that CallStart
        // woke the whole alternative, children included.
        coin->gameObject()->SetActive(false);
        other->SetActive(false);
        barrier->objectOther = other;
        for (int draw = 0; draw < 20; ++draw) {
            // With 0 percent the previous draw hid the obstacle, so it is shown again to give
            // every draw the same start.
            barrier->gameObject()->SetActive(true);
            barrier->CallStart();
            EXPECT_EQ(barrier->gameObject()->activeSelf(), percent == 100);
            EXPECT_EQ(other->activeSelf(), percent == 0);
            EXPECT_EQ(coin->gameObject()->activeSelf(), percent == 0);
            EXPECT_EQ(coin->startNow, percent == 0);
        }
    }
}

// A train starts moving within 100 units and is hidden once far enough behind the hero.
TEST_F(BarrierControllerTest, TrainMovesWithinRangeAndHidesBehind) {
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    Modules::speedGame = 1.0f;
    BarrierController* far = Obstacle(120.0f, 20.0f);  // rear 110: beyond the range
    // Its rear is at 100 − 10 = 90, inside the range, so this one moves while the other waits.
    BarrierController* near = Obstacle(100.0f, 20.0f);
    far->speedMove = near->speedMove = -1.0f;
    near->farMoreHide = 5.0f;
    far->CallStart();
    near->CallStart();
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(far->transform()->position().z, 120.0f);
    // How many physics steps fall into three frames is left open; the test asks only for some
    // movement in whole units.
    const float moved = 100.0f - near->transform()->position().z;
    EXPECT_GT(moved, 0.0f);
    EXPECT_FLOAT_EQ(moved, std::round(moved));  // whole steps of one unit
    // Hidden on the step that begins with its rear 20 + 10 + 5 units behind (centre at −25).
    near->transform()->SetPosition({0.0f, 0.0f, -24.0f});
    // From −24 one step leads to −25. The next step begins there, meets the limit, and still moves
    // the train to −26 as it hides it. The cap on frames ends the loop if it does not hide.
    for (int i = 0; i < 60 && near->gameObject()->activeSelf(); ++i) world.RunFrames(1);
    EXPECT_FALSE(near->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(near->transform()->position().z, -26.0f);
}

}  // namespace
}  // namespace Korvane::Dashvale
