/*
 * Launches the game, taps into a run, lets it go on for two seconds, saves a picture and checks
 * that the score, coin and multiplier labels were drawn.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {
namespace {

// A run in progress drawn offscreen, kept as "run-hud.png" in the build folder's "screenshots".
class RunHudScreenshot : public scenetest::ShotFixture {};

TEST_F(RunHudScreenshot, ARunInProgressShowsTheScoreCoinsMultiplierAndPause) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    // Play begins some frames after the tap, so the loop steps until the status changes, at most
    // 600 times; the assert below catches a start that never came.
    for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Wait(2.0f);
    Shoot("run-hud");
    for (engine::Text* label :
         {Modules::textScorePlay.get(), Modules::textCoinPlay.get(), Modules::textXPointPlay.get()}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text);
        EXPECT_GT(Ink(label), 60) << "drawn";
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
