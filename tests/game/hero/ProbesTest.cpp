#include "game/hero/HeroWorld.h"

namespace herotest {
namespace {

// A lane change that leaves a roof is a fall when the ground is more than 5.5 below, and the
// real landing brings the hero back to running; from a lower roof the hero only drops.
TEST_F(HeroWorld, LeavingARoofByALaneChangeFallsOnlyFromHigh) {
    struct Case {
        float roof;
        bool falls;
    };
    for (Case c : {Case{6.5f, true}, Case{4.0f, false}}) {
        SCOPED_TRACE(c.roof);
        hero->ReStart();
        GameObject* roof = Block("Roof", "QRX-Terrain", {0.0f, c.roof / 2.0f, 0.0f}, {4.0f, c.roof, 40.0f});
        heroObject->transform()->SetPosition({0.0f, c.roof + 0.05f, 0.0f});
        Step(30);
        ASSERT_NEAR(HeroPosition().y, c.roof, 0.1f);
        landing->landings = 0;
        hero->MoveRight(false);
        ASSERT_TRUE(StepUntil([&] { return hero->doneMoveLeftRight; }));
        EXPECT_EQ(hero->statusHero, c.falls ? StatusHero::fall : StatusHero::run);
        EXPECT_EQ(hero->checkFalling, c.falls);
        ASSERT_TRUE(StepUntil([&] { return HeroPosition().y < 0.1f; }));
        Step(10);
        EXPECT_EQ(landing->landings, c.falls ? 1 : 0);
        EXPECT_EQ(hero->statusHero, StatusHero::run);
        EXPECT_FALSE(hero->checkFalling);
        Object::Destroy(roof);
        Step();
    }
}

// Every 0.5 s the hero looks up: anything but the Default layer overhead forbids the hoverbike,
// an open sky allows it again.
TEST_F(HeroWorld, CeilingCheckAllowsTheHoverbikeUnderOpenSky) {
    struct Case {
        const char* layer;  // null: no roof
        bool before, after;
    };
    const Case cases[] = {
        {"QRX-Barrier", true, false},
        {nullptr, false, true},
        {"Default", false, false},
        {"Default", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer ? c.layer : "open sky");
        Modules::allowUseHoverbike = c.before;
        GameObject* roof =
            c.layer ? Block("Roof", c.layer, {0.0f, 8.0f, 0.0f}, {20.0f, 1.0f, 20.0f}) : nullptr;
        world.RunFor(0.6f, kFrame);
        EXPECT_EQ(Modules::allowUseHoverbike, c.after);
        if (roof) Object::Destroy(roof);
        Step();
    }
}

// The height the next run may start at: track ground and obstacles that stay count, other
// obstacles are looked through.
TEST_F(HeroWorld, GroundNearLooksThroughClearableObstacles) {
    struct Case {
        const char* name;
        float expected;
    };
    for (Case c : {Case{"Obstacle", 0.0f}, Case{"ObstacleNever", 1.5f}, Case{"Platform", 1.5f}}) {
        SCOPED_TRACE(c.name);
        GameObject* block = Block(c.name, "QRX-Terrain", {0.0f, 0.75f, 0.0f}, {2.0f, 1.5f, 2.0f});
        heroObject->transform()->SetPosition({5.0f, 4.0f, 0.0f});  // the probe runs down the middle lane
        EXPECT_FLOAT_EQ(hero->GetGroundNear(), c.expected);
        Object::DestroyImmediate(block);
        heroObject->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        Step(20);
    }
}

}  // namespace
}  // namespace herotest
