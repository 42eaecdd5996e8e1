/*
 * Checks the easing curves as plain functions, then drives tweens through the headless UiFixture
 * world and reads back what they wrote to the transform, rectangle, group and image. Time passes
 * only when a test calls Step or world.RunFor, so durations turn into a known number of 1/60 s
 * steps. Completion callbacks capture local flags by reference, and those flags both end the
 * waiting loops and show which tweens finished.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"

using namespace engine;

namespace {

TEST(Ease, BackCurvesOvershootAndPullBackOthersStayInside) {
    float outBackMax = 0, inBackMin = 0;
    for (int i = 0; i <= 100; ++i) {
        // 101 samples from 0 to 1 with both ends included, dense enough to catch the peak of
        // OutBack and the dip of InBack.
        const float t = i / 100.0f;
        outBackMax = std::max(outBackMax, EaseValue(Ease::OutBack, t));
        inBackMin = std::min(inBackMin, EaseValue(Ease::InBack, t));
        for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                       Ease::OutCubic, Ease::InOutCubic}) {
            // The small margin allows for float rounding at the ends of the range. OutElastic is
            // left out of this inner loop and takes part only in the endpoint check below.
            EXPECT_GE(EaseValue(e, t), -1e-6f);
            EXPECT_LE(EaseValue(e, t), 1.0f + 1e-6f);
        }
    }
    EXPECT_GT(outBackMax, 1.05f);
    EXPECT_LT(inBackMin, -0.05f);
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::OutElastic}) {
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-6f);
    }
    // Pins the shape as well as the ends: 1 − (1 − 0.5)² = 0.75, where InQuad would give 0.25.
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
}

using Tweens = UiFixture;

TEST_F(Tweens, GrowsWithOvershootThenShrinksWithPullBack) {
    // The card form's CVC hint: grow 0 → 1 in 0.3 s (back out), 2 s later shrink in 0.2 s (back in).
    RectTransform* hint = Rect("FloatCVC", {100, 100}, {200, 120});
    GameObject* go = hint->gameObject();
    go->transform()->SetLocalScale({1, 0, 1});
    bool grown = false, hidden = false;
    Tween::ScaleY(go, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([&] {
        grown = true;
        // The shrink starts from inside the callback of the grow, on the same object and property,
        // so a finishing tween has to let its successor in without ending it.
        Tween::ScaleY(go, 0.0f, 0.2f).SetEase(Ease::InBack).SetDelay(2.0f).OnComplete([&] {
            hidden = true;
            go->SetActive(false);
        });
    });
    float highest = 0.0f;
    // 0.3 s is about 18 steps. The cap of 30 stops the loop when the callback does not come, and
    // the assertion after it then reports that.
    for (int i = 0; i < 30 && !grown; ++i) {
        Step();
        highest = std::max(highest, go->transform()->localScale().y);
        EXPECT_EQ(go->transform()->localScale().x, 1.0f) << "only y moves";
    }
    ASSERT_TRUE(grown);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1.0f) << "ends exactly on its value";
    EXPECT_GT(highest, 1.02f) << "back out overshoots";
    world.RunFor(1.9f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1.0f) << "still waiting out the delay";
    float highestAfterDelay = 1.0f;
    // About 0.1 s of delay and 0.2 s of shrinking are left, roughly 18 steps, so 30 again leaves
    // room.
    for (int i = 0; i < 30 && !hidden; ++i) {
        Step();
        highestAfterDelay = std::max(highestAfterDelay, go->transform()->localScale().y);
    }
    ASSERT_TRUE(hidden);
    EXPECT_GT(highestAfterDelay, 1.02f) << "back in first pulls the other way";
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 0.0f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(Tweens, OnePerPropertyStoppableAndOnTheChosenClock) {
    RectTransform* panel = Rect("Panel", {0, 0}, {100, 100});
    GameObject* go = panel->gameObject();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    int firstDone = 0, secondDone = 0;
    Tween::Move(panel, {100, 0}, 1.0f).OnComplete([&] { ++firstDone; });
    Step();
    // Takes over from the first move after a single step. The two fades below have different
    // targets, the group and the image, so they run side by side.
    Tween::Move(panel, {0, 50}, 0.5f).OnComplete([&] { ++secondDone; });
    Tween::Fade(group, 0.0f, 0.5f);
    Tween::Fade(image, 0.25f, 0.5f);
    world.RunFor(0.7f);
    EXPECT_EQ(firstDone, 0) << "replaced, so never completed";
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(panel->anchoredPosition, glm::vec2(0, 50));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);

    // Paused game: game-clock tweens wait, unscaled ones run.
    Time::timeScale = 0.0f;
    Tween::Scale(go, 2.0f, 0.5f);
    Tween::Fade(group, 1.0f, 0.5f).SetUnscaled();
    // 40 steps are about 0.67 s of real time, enough for the unscaled 0.5 s fade to finish while
    // the scale tween stays at its start.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    Time::timeScale = 1.0f;
    // 0.1 s of a 0.5 s tween: far enough to have moved, too early to have ended.
    world.RunFor(0.1f);
    EXPECT_GT(go->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(go));
    // The fade on the unscaled clock is already over, so the scale tween is the one left to count.
    EXPECT_EQ(Tween::Kill(go), 1);
    const float stopped = go->transform()->localScale().x;
    world.RunFor(0.5f);
    EXPECT_EQ(go->transform()->localScale().x, stopped);
    EXPECT_FALSE(Tween::IsTweening(go));

    // Killing with completion jumps to the end; a destroyed target just ends its tween.
    bool done = false;
    Tween t = Tween::Scale(go, 3.0f, 5.0f).OnComplete([&] { done = true; });
    Step();
    // One step into five seconds the scale is still close to its start, so reaching 3 must come
    // from the jump.
    t.Kill(true);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 3.0f);
    EXPECT_FALSE(t.isActive());
    Tween::Fade(image, 0.0f, 1.0f);
    Object::Destroy(go);
    world.RunFor(1.5f);
    EXPECT_FALSE(Tween::IsTweening(go));
}

}  // namespace
