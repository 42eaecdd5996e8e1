/*
 * Ends runs with mystery boxes in hand, taps through the page that opens and saves a picture at
 * each stage. The waits pick which stage a picture catches: 0.12 s after the tap falls in the
 * burst, another second reaches the reward.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShotFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The mystery-box page drawn offscreen: the closed box, the box bursting open, the reward;
// then a reward in Arabic.
class MysteryBoxScreenshots : public scenetest::ShotFixture {
  protected:
    // A score of zero can't beat a best of zero or more, so no record page comes ahead of the
    // boxes.
    void Open(int boxes) {
        Modules::totalMysteryBox = boxes;
        Modules::statusGame = StatusGame::over;
        Modules::scorePlayer = 0.0f;
        Modules::HandleGameOver();
        Wait(0.3f);
    }
    void TapPage() { Tap(Ui("Pages/containOpenBox/TapArea")); }
};

TEST_F(MysteryBoxScreenshots, ABoxOpensAndShowsItsReward) {
    LaunchToMenu();
    Modules::totalCoin = 2600;
    Modules::totalKey = 4;
    Open(2);
    Shoot("mystery-box-closed-en");
    TapPage();
    Wait(0.12f);
    Shoot("mystery-box-opening-en");
    Wait(1.0f);
    Shoot("mystery-box-reward-en");
    EXPECT_GT(Ink(Ui("Pages/containOpenBox/TextTitleItem")->GetComponent<engine::Text>()), 0);
    // Open(2) supplied two boxes, so one is still left to draw after the language changes.
    Modules::indexLanguage = 6;
    TapPage();
    TapPage();
    Wait(1.2f);
    Shoot("mystery-box-reward-ar");
    EXPECT_GT(Ink(Ui("Pages/containOpenBox/TextTitleItem")->GetComponent<engine::Text>()), 0);
}

}  // namespace
}  // namespace Korvane::Dashvale
