#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/GameFixture.h"
#include "content/scenes/TrackStage.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/PageMainGame.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

class PageMainGameRun : public scenetest::GameFixture {
  protected:
    glm::vec3 HeroPoint() const { return Modules::mainCharacter->transform()->position(); }
    engine::GameObject* Menu() { return Ui("Pages/containMainGame/MenuLayer"); }
    engine::GameObject* Hud() { return Ui("Pages/containMainGame/containUIPlay"); }
    // Steps until the page's animation reaches its event and the flow is in `start`.
    void WaitForStart() {
        for (int frame = 0; Modules::statusGame == StatusGame::menu && frame < 120; ++frame) Step();
        ASSERT_EQ(Modules::statusGame, StatusGame::start);
    }
    // Steps until the flow leaves `start`; the hero's path on the way.
    std::vector<glm::vec3> StepThroughStart() {
        std::vector<glm::vec3> path;
        for (int frame = 0; Modules::statusGame != StatusGame::play; ++frame) {
            EXPECT_LT(frame, 600) << "the start animation never ended";
            if (frame >= 600) break;
            path.push_back(HeroPoint());
            Step();
        }
        return path;
    }
};

TEST_F(PageMainGameRun, TapToPlayRunsTheStartAnimationAndPlaysFromTheStartPoint) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    const glm::vec3 start(0.0f, Modules::pointHeroTerrain, 0.0f);
    EXPECT_TRUE(Menu()->activeSelf());
    EXPECT_FALSE(Hud()->activeSelf());

    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    EXPECT_FALSE(Menu()->activeSelf()) << "the menu goes with the tap";
    WaitForStart();
    EXPECT_FALSE(Hud()->activeSelf()) << "the HUD waits for the end of the animation";
    auto* camera = host->world().activeScene().FindRoot("Main Camera")->GetComponent<engine::Animator>();
    EXPECT_TRUE(camera->IsName("CameraMenuStart") || camera->IsName("CameraMenuRun"));

    const std::vector<glm::vec3> path = StepThroughStart();
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(path.front().z, TrackStage::kPointShowHero.z, 0.2f) << "the hero is shown ahead first";
    for (size_t i = 1; i < path.size(); ++i) {
        const float step = glm::length(path[i] - path[i - 1]);
        EXPECT_LE(step, PageMainGame::kApproachSpeed * kDt + 1e-4f) << "frame " << i;
        EXPECT_LE(glm::length(path[i] - start), glm::length(path[i - 1] - start) + 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(glm::length(HeroPoint() - start), 0.0f, 1e-3f);
    EXPECT_TRUE(Hud()->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PageMainGameRun, ASecondTapOrReturnDuringTheStartDoesNotStartAgain) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    WaitForStart();
    Wait(0.15f);
    const glm::vec3 midway = HeroPoint();
    PressKey(engine::KeyCode::Return);
    EXPECT_NEAR(glm::length(HeroPoint() - midway), 0.0f, 2.0f * PageMainGame::kApproachSpeed * kDt + 1e-4f)
        << "the hero was not sent back to its first pose";
    StepThroughStart();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PageMainGameRun, HomeFromThePauseBringsBackTheMenuLayerAndANewRunStarts) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    StepThroughStart();
    Wait(0.5f);
    PressKey(engine::KeyCode::Escape);
    Wait(0.3f);
    Tap(Ui("Dialogs/mesPauseGame/Panel/ButtonHome"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Menu()->activeSelf());
    EXPECT_FALSE(Hud()->activeSelf());
    EXPECT_EQ(Modules::textCoinPlay->text, "0");

    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    StepThroughStart();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(Hud()->activeSelf());
}

}  // namespace
}  // namespace Korvane::Dashvale
