#include "game/hero/HeroWorld.h"

namespace herotest {
namespace {

// Reference pixels of the 480-wide reference screen, on this 540-wide one.
float Px(float reference) {
    return reference * static_cast<float>(Screen::width) / 480.0f;
}

TEST_F(HeroWorld, TwoSwipesInOneTouchActOnce) {
    Press(kCentre);
    MoveTo(kCentre + kRight * 45.0f);
    ASSERT_TRUE(hero->mesStartMove);
    // The finger goes on: far left, then up, without lifting.
    MoveTo(kCentre + kLeft * 200.0f);
    MoveTo(kCentre + kLeft * 200.0f + kUp * 400.0f);
    MoveTo(kCentre + kDown * 300.0f);
    Release(kCentre + kDown * 300.0f);
    bool jumpedOrRolled = false;
    for (int i = 0; i < 60; ++i) {
        jumpedOrRolled |= hero->mesStartJump || hero->isDown;
        Step();
    }
    EXPECT_EQ(hero->numberLaneOld, 1);
    EXPECT_EQ(hero->addMoreMove, 0) << "nothing queued";
    EXPECT_FALSE(jumpedOrRolled);
}

// T is 10 reference pixels; the first tap waits 0.25 s for its second.
TEST_F(HeroWorld, DoubleTapAsksForTheHoverboard) {
    struct Case {
        float gapSeconds, apartReference;
        int asked;
    };
    const Case cases[] = {{0.2f, 0.0f, 1}, {0.3f, 0.0f, 0}, {0.2f, 8.0f, 1}, {0.2f, 15.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gapSeconds << " s, " << c.apartReference << " px");
        Step(30);  // any earlier tap has timed out
        hero->countUseSkis = hooks->useSkis = 0;
        Tap(kCentre);
        Step(static_cast<int>(std::lround(c.gapSeconds / kFrame)) - 2);
        Tap(kCentre + glm::vec2(Px(c.apartReference), 0.0f));
        EXPECT_EQ(hero->countUseSkis, c.asked);
        EXPECT_EQ(hooks->useSkis, c.asked) << "the power-up side hears of it";
    }
}

// A tap far from the first starts a pair of its own, with its own 0.25 s; and the tap after a
// double tap starts a new pair rather than a second hoverboard.
TEST_F(HeroWorld, EveryFirstTapGetsItsOwnWindow) {
    Tap(kCentre + glm::vec2(0.0f, 200.0f));
    Step(7);
    Tap(kCentre);  // 0.15 s later, far away: a first tap
    Step(7);
    Tap(kCentre);  // 0.3 s after the very first tap, 0.15 s after this pair's first
    EXPECT_EQ(hero->countUseSkis, 1);
    Step(3);
    Tap(kCentre);
    EXPECT_EQ(hero->countUseSkis, 1);
}

// Sensitivity 60 takes 2 reference pixels off each threshold: a move between the two
// thresholds is a swipe at 60 and not at 50.
TEST_F(HeroWorld, SensitivityMovesTheSwipeThresholds) {
    struct Case {
        int sensitivity;
        float delta;
        bool swipes;
    };
    ASSERT_EQ(Modules::pageMainGame.get(), page);
    const float origin = page->originSwipeDistX;
    const float between = Px(origin - 1.0f);
    for (Case c : {Case{60, -2.0f, true}, Case{50, 0.0f, false}}) {
        SCOPED_TRACE(c.sensitivity);
        hero->ReStart();
        Step(30);
        Modules::valueSensitivity = c.sensitivity;
        Modules::UpdateValueSensitivity();
        EXPECT_EQ(page->minSwipeDistX, origin + c.delta);
        EXPECT_EQ(page->minSwipeDistY, page->originSwipeDistY + c.delta);
        Press(kCentre);
        MoveTo(kCentre + kRight * between);
        EXPECT_EQ(hero->mesStartMove, c.swipes);
        Release(kCentre + kRight * between);
    }
}

// On a desktop the keys act as the swipes and the double tap.
TEST_F(HeroWorld, KeysActAsSwipesAndDoubleTap) {
    enum What { left, right, jump, roll, hoverboard };
    struct Case {
        KeyCode key;
        What what;
    };
    const Case cases[] = {
        {KeyCode::LeftArrow, left}, {KeyCode::A, left},       {KeyCode::RightArrow, right},
        {KeyCode::D, right},        {KeyCode::UpArrow, jump}, {KeyCode::W, jump},
        {KeyCode::DownArrow, roll}, {KeyCode::S, roll},       {KeyCode::Space, hoverboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        hero->ReStart();
        ASSERT_TRUE(StepUntil([&] { return Grounded() && !hero->isDown; }));
        hero->countUseSkis = 0;
        Key(c.key);
        EXPECT_EQ(hero->numberLaneNew, c.what == left ? -1 : c.what == right ? 1 : 0);
        EXPECT_EQ(!hero->doneJumpHero, c.what == jump);
        EXPECT_EQ(hero->isDown, c.what == roll);
        EXPECT_EQ(hero->countUseSkis, c.what == hoverboard ? 1 : 0);
    }
}

// While time stands still no swipe or key reaches the hero.
TEST_F(HeroWorld, NothingSteersDuringThePause) {
    Time::timeScale = 0.0f;
    Swipe(kLeft);
    Key(KeyCode::D);
    Key(KeyCode::W);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_TRUE(hero->doneJumpHero);
    Time::timeScale = 1.0f;
    Swipe(kLeft);
    EXPECT_EQ(hero->numberLaneNew, -1);
}

}  // namespace
}  // namespace herotest
