/*
 * Checks small visual components by feeding them state and reading back what they wrote: global
 * fog and bend settings, a label's text, size and colour, a renderer's material, and vertex
 * colours. Inputs mostly arrive through the statics in Modules, and several results land in the
 * statics of RenderSettings, so the fixture puts these back after each test. Where timing matters,
 * a test runs a frame or so and then calls the step method by hand, which makes the number of
 * steps exact. The last two tests need no shared state: one makes its own world, the other calls a
 * static function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/ChangeHeightFog.h"
#include "game/ChangeLightFence.h"
#include "game/CurvedController.h"
#include "game/EffectUpScore.h"
#include "game/Gradient.h"
#include "game/RotateParticleSpeed.h"
#include "meta/Modules.h"

namespace cameratest {
namespace {

using namespace engine;
using namespace Korvane::Dashvale;

constexpr float kFrame = 1.0f / 60.0f;

class EffectsWorld : public ::testing::Test {
  protected:
    // Runs before the world member is destroyed, so Modules::mainCharacter is cleared while the
    // hero still exists and is not left dangling for the next test.
    void TearDown() override {
        RenderSettings::Reset();
        Modules::mainCharacter = nullptr;
        Modules::statusGame = StatusGame::menu;
        Modules::curvedWorld = 1;
    }
    World world;
};

// The fog reads the hero's height during the balloon flight only; the reset restores it.
TEST_F(EffectsWorld, HeightFogFadesWithTheBalloonFlight) {
    GameObject* hero = GameObject::Create("Hero");
    Modules::mainCharacter = hero;
    auto city = std::make_shared<Material>(glm::vec4(1.0f), "City");
    auto* fog = GameObject::Create("Main Camera")->AddComponent<ChangeHeightFog>();
    fog->matBGFakeCity = city;
    struct Case {
        float height;
        StatusGame status;
        float start, end, alpha;
    };
    // The rows fit a linear fade over 50 units of height: at 25 half is left, so the start is 70 *
    // 0.5 = 35, the end 30 + 100 * 0.5 = 65 and the alpha 0.5. From 50 up the values stay at their
    // floor. Row order matters: the last row expects what the row at height 80 left behind, where
    // a live fade at 25 would give 35 and 65.
    const Case cases[] = {
        {25.0f, StatusGame::flyScene, 35.0f, 65.0f, 0.5f}, {0.0f, StatusGame::flyScene, 70.0f, 130.0f, 1.0f},
        {50.0f, StatusGame::flyScene, 0.0f, 30.0f, 0.0f},  {80.0f, StatusGame::flyScene, 0.0f, 30.0f, 0.0f},
        {25.0f, StatusGame::play, 0.0f, 30.0f, 0.0f},  // not flying: left as the last flight step set it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Modules::statusGame = c.status;
        hero->transform()->SetPosition({0.0f, c.height, 0.0f});
        world.RunFrames(3, kFrame);
        EXPECT_NEAR(RenderSettings::fogStartDistance, c.start, 1e-3f);
        EXPECT_NEAR(RenderSettings::fogEndDistance, c.end, 1e-3f);
        EXPECT_NEAR(city->color.a, c.alpha, 1e-4f);
    }
    // The status is still play here, so the reset has to write the full values itself rather than
    // rely on another flight step.
    fog->ResetValue();
    EXPECT_EQ(RenderSettings::fogStartDistance, 70.0f);
    EXPECT_EQ(RenderSettings::fogEndDistance, 130.0f);
    EXPECT_EQ(city->color, glm::vec4(1.0f));
}

// Score 0 still pulses: five growing steps, a turn, five shrinking, a last step that restores.
TEST_F(EffectsWorld, CountUpOfZeroPulsesForTwelveSteps) {
    GameObject* label = GameObject::Create("Score");
    auto* text = label->AddComponent<Text>();
    text->fontSize = 20;
    auto* effect = label->AddComponent<EffectUpScore>();
    world.RunFrames(1, kFrame);
    // One call per physics step, counted exactly (a frame may hold zero or two steps).
    effect->StartEffect(0.0f);
    std::vector<int> sizes;
    int steps = 0;
    // The limit of 50 keeps a pulse that never ends from hanging the test; the step count below
    // then fails instead.
    while (effect->mesEffect && steps < 50) {
        effect->FixedUpdate();
        ++steps;
        sizes.push_back(text->fontSize);
        EXPECT_EQ(text->text, "0");
    }
    EXPECT_EQ(steps, 12);
    // From 20, five steps add one each up to 25, the sixth holds 25, five take one off each down
    // to 20, and the twelfth leaves 20.
    EXPECT_EQ(sizes, (std::vector<int>{21, 22, 23, 24, 25, 25, 24, 23, 22, 21, 20, 20}));
    EXPECT_EQ(text->color, glm::vec4(1.0f));

    // The second start reuses the finished component. After the five growing steps the label shows
    // half the score, 1234 / 2 = 617, and the other seven complete the twelve and land on the
    // exact score.
    effect->StartEffect(1234.0f);
    for (int i = 0; i < 5; ++i) effect->FixedUpdate();
    EXPECT_EQ(text->text, "617");
    EXPECT_NEAR(text->color.b, 4.0f / 255.0f, 1e-4f) << "the peak colour";
    for (int i = 0; i < 7; ++i) effect->FixedUpdate();
    EXPECT_FALSE(effect->mesEffect);
    EXPECT_EQ(text->text, "1234");
}

TEST_F(EffectsWorld, CurvedSettingSwitchesTheRenderersBend) {
    for (int setting : {1, 0}) {
        SCOPED_TRACE(setting);
        Modules::curvedWorld = setting;
        // Starts the renderer's flag at the opposite of the expected value, so the check passes
        // only if the component wrote it.
        RenderSettings::curvedWorld = !setting;
        GameObject* curved = GameObject::Create("CurvedWorld");
        curved->SetActive(false);
        auto* controller = curved->AddComponent<CurvedController>();
        curved->SetActive(true);
        world.RunFrames(1, kFrame);
        EXPECT_EQ(RenderSettings::curvedWorld, setting == 1);
        // With setting 0 the object ends up inactive although the test has just activated it, so
        // the component has to hide its own object.
        EXPECT_EQ(curved->activeSelf(), setting == 1);
        if (setting == 1) {
            EXPECT_EQ(RenderSettings::curveDown, controller->bendDown);
            curved->SetActive(false);
            EXPECT_FALSE(RenderSettings::curvedWorld) << "hiding it straightens the world";
        }
    }
}

TEST_F(EffectsWorld, FenceLightCyclesItsColours) {
    auto red = std::make_shared<Material>(glm::vec4(1, 0, 0, 1)),
         green = std::make_shared<Material>(glm::vec4(0, 1, 0, 1)),
         yellow = std::make_shared<Material>(glm::vec4(1, 1, 0, 1)), own = std::make_shared<Material>();
    for (bool withYellow : {true, false}) {
        SCOPED_TRACE(withYellow);
        GameObject* lamp = GameObject::Create("Lamp");
        // The lamp stays inactive until its materials are assigned, so the component does not
        // start with empty light fields.
        lamp->SetActive(false);
        auto* mesh = lamp->AddComponent<MeshRenderer>(nullptr, own);
        auto* fence = lamp->AddComponent<ChangeLightFence>();
        fence->lightRed = red;
        fence->lightGreen = green;
        if (withYellow) fence->lightYellow = yellow;
        lamp->SetActive(true);
        world.RunFrames(1, kFrame);
        EXPECT_EQ(mesh->material, own) << "its own look until the first change";
        // Four entries take both cycles past their end: three colours return to green on the
        // fourth change, two on the third. A missing yellow must be skipped, not shown as an empty
        // material.
        const std::vector<std::shared_ptr<Material>> expected =
            withYellow ? std::vector{green, yellow, red, green} : std::vector{green, red, green, red};
        for (const auto& next : expected) {
            // The direct call replaces the timer. Because the pending call is cancelled first,
            // finding one again on the next turn proves that UpdateNewLight scheduled its own
            // successor.
            EXPECT_TRUE(fence->IsInvoking("UpdateNewLight"));
            fence->CancelInvoke();
            fence->UpdateNewLight();
            EXPECT_EQ(mesh->material, next);
        }
    }
}

TEST(Gradient, EndColourAtTheBottomStartAtTheTop) {
    World world;
    auto* gradient = GameObject::Create("Label")->AddComponent<Gradient>();
    world.RunFrames(1, kFrame);
    // Heights run from 0 to 20, so the vertex at y = 10 lies halfway: 255 * 0.5 = 127.5, stored as
    // 127.
    std::vector<Gradient::Vertex> quad{{{0, 0}}, {{10, 0}}, {{0, 20}}, {{10, 10}}};
    gradient->ModifyMesh(quad);
    EXPECT_EQ(quad[0].color, glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(quad[2].color, glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(quad[3].color, glm::u8vec4(127, 127, 127, 255)) << "cut to whole numbers";
    gradient->GradientType = Gradient::Type::Horizontal;
    // The offset is taken off the position: x = 10 gives 1 - 0.5 = 0.5, hence 127, while x = 0
    // would go below zero and stays at the end colour. The quad still carries the colours of the
    // first pass, so they must be overwritten, not blended.
    gradient->Offset = 0.5f;
    gradient->ModifyMesh(quad);
    EXPECT_EQ(quad[1].color, glm::u8vec4(127, 127, 127, 255));
    EXPECT_EQ(quad[0].color, glm::u8vec4(0, 0, 0, 255));
    // Both vertices share one position, so dividing by the extent would divide by zero.
    std::vector<Gradient::Vertex> flat{{{3, 3}}, {{3, 3}}};
    gradient->ModifyMesh(flat);
    EXPECT_EQ(flat[0].color, glm::u8vec4(0, 0, 0, 255)) << "no extent: the end colour";
}

// The third argument is the same in both calls, so only the screen's shape, portrait or landscape,
// changes the yaw.
TEST(RotateParticleSpeed, YawForTheScreenShape) {
    EXPECT_FLOAT_EQ(RotateParticleSpeed::Yaw(540, 960, 15.0f), -135.0f);
    EXPECT_FLOAT_EQ(RotateParticleSpeed::Yaw(1920, 1080, 15.0f), -110.0f);
}

}  // namespace
}  // namespace cameratest
