/*
 * Steps the world by fixed times and reads the angle of a spinning image, to check its speed, its
 * direction and its dependence on the game's time scale.
 */
#include <gtest/gtest.h>

#include "deposit/ImageSpiner.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace {

using ImageSpinerTest = UiFixture;

struct SpinCase {
    float speed;
    float timeScale;
    float dt;
    float expectedZ;  // degrees, 0..360
};

TEST_F(ImageSpinerTest, TurnsAboutZBySpeedTimesTheGameClockStepAndKeepsTheOtherAngles) {
    // The turn is speed * scale * step, read back in 0..360: -200 * 1 * 0.1 = -20 gives 340, and
    // half the scale gives -10, so 350. A scale of 0 stops it.
    for (const SpinCase& c : {SpinCase{-200.0f, 1.0f, 0.1f, 340.0f}, SpinCase{-200.0f, 0.5f, 0.1f, 350.0f},
                              SpinCase{-200.0f, 0.0f, 0.1f, 0.0f}, SpinCase{90.0f, 1.0f, 0.25f, 22.5f}}) {
        engine::RectTransform* rect = Rect("Spinner", {200, 300}, {64, 64});
        rect->gameObject()->AddComponent<engine::Image>();
        rect->transform()->SetLocalEulerAngles({10.0f, 20.0f, 0.0f});
        auto* spinner = rect->gameObject()->AddComponent<NetWork::ImageSpiner>();
        spinner->speed = c.speed;
        EXPECT_EQ(spinner->rtf.get(), rect);

        // The scale is shared by everything that uses the clock. The last case leaves it at 1.
        engine::Time::timeScale = c.timeScale;
        world.Step(c.dt);
        const glm::vec3 euler = rect->transform()->localEulerAngles();
        EXPECT_NEAR(euler.z, c.expectedZ, 1e-2f) << "speed " << c.speed << " at time scale " << c.timeScale;
        EXPECT_NEAR(euler.x, 10.0f, 1e-2f);
        EXPECT_NEAR(euler.y, 20.0f, 1e-2f);
        engine::Object::DestroyImmediate(rect->gameObject());
    }
}

TEST_F(ImageSpinerTest, DefaultsToTwoHundredDegreesPerSecondClockwise) {
    auto* spinner = Rect("Spinner", {200, 300}, {64, 64})->gameObject()->AddComponent<NetWork::ImageSpiner>();
    EXPECT_EQ(spinner->speed, -200.0f);
    // 18 steps of 0.05 make 0.9 seconds. Half a turn back reads as 180, and the tolerance allows
    // for rounding summed over the steps.
    world.RunFrames(18, 0.05f);  // -180 degrees in all
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 180.0f, 0.5f);
}

}  // namespace
