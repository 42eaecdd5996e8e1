/*
 * Checks the in-run display and its controls in the running game: the labels, the score to beat,
 * the swipe between lanes and the pause button. StartRun brings the game from the menu into play;
 * the tests then write the statics of Modules directly, step frames and read the outcome from the
 * labels, the hero's position or the host's list of dialogs.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/HeroController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

class RunHud : public scenetest::GameFixture {
  protected:
    // On the menu, then through the start animation into play.
    void StartRun() {
        LaunchToMenu();
        Modules::gameGuide = "NO";
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
        // The loop ends on the first frame of play, so the tests count their seconds from there.
        for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
    }
    HeroController* Hero() const { return Modules::mainCharacter->GetComponent<HeroController>(); }
    std::string Text(const Modules::TextRef& label) const { return label ? label->text : "<none>"; }
};

TEST_F(RunHud, TheLabelsAreTheOnesModulesWritesAndStartAtZero) {
    StartRun();
    const std::string hud = "Pages/containMainGame/containUIPlay/";
    // The objects are compared and not their texts: a label that looks right but is not the one
    // Modules writes to would never change during a run.
    EXPECT_EQ(Modules::textScorePlay.get(), Ui(hud + "Score/TextScore")->GetComponent<engine::Text>());
    EXPECT_EQ(Modules::textCoinPlay.get(), Ui(hud + "Coins/TextCoin")->GetComponent<engine::Text>());
    EXPECT_EQ(Modules::textXPointPlay.get(), Ui(hud + "XPoint/TextXPoint")->GetComponent<engine::Text>());
    EXPECT_EQ(Modules::panelHighScoreNow.get(), Ui(hud + "panelHighScoreNow"));
    EXPECT_EQ(Text(Modules::textXPointPlay), "x1");
    EXPECT_EQ(Text(Modules::textCoinPlay), "0");
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf()) << "the marker waits for its check";

    Wait(1.0f);
    EXPECT_GT(Modules::scorePlayer, 0.0f) << "the run scores";
    EXPECT_EQ(Text(Modules::textScorePlay), Modules::ScoreText(Modules::scorePlayer));
    // Both numbers are exact in binary, so 1233.75 + 0.25 is 1234 without rounding, shown padded
    // to seven digits.
    Modules::scorePlayer = 1233.75f;
    Modules::AddScorePlayer(0.25f, 1.0f, true);
    EXPECT_EQ(Text(Modules::textScorePlay), "0001234");
}

TEST_F(RunHud, TheScoreToBeatShowsAfterSixSecondsCountsDownAndGoesWhenPassed) {
    StartRun();
    // The track stands still, so no obstacle ends the run while the clock runs on.
    Modules::speedAddMoreUse = 0.0f;
    Modules::totalScore = 5000.0f;
    Modules::scorePlayer = 1199.5f;
    // 5.8 seconds fall just short of the six and the further 0.4 just past them, which pins down
    // when the marker appears.
    Wait(5.8f);
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
    Wait(0.4f);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    ASSERT_TRUE(Modules::panelHighScoreNow->activeSelf());
    EXPECT_EQ(Modules::totalScoreNow, 5000.0f);
    EXPECT_EQ(Text(Modules::textHighScore), "3800") << "3800.5 rounds to the even neighbour";
    Modules::scorePlayer = 4000.0f;
    Step();
    EXPECT_EQ(Text(Modules::textHighScore), "1000");
    // Reaching the score exactly already counts as passing it, as 5000 - 5000 leaves nothing to
    // count down.
    Modules::scorePlayer = 5000.0f;
    Step();
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
}

TEST_F(RunHud, ASwipeOnTheInRunLayerMovesTheHeroOneLane) {
    StartRun();
    HeroController* hero = Hero();
    ASSERT_NE(hero, nullptr);
    struct Case {
        const char* name;
        float dx;
        int lane;
    };
    const float x = engine::Screen::width / 2.0f, y = engine::Screen::height / 2.0f;
    // The cases build on one another and cannot be reordered: the hero starts in lane 0 and goes
    // to 1, back to 0 and on to -1.
    for (const Case& c :
         {Case{"right", 150.0f, 1}, Case{"back left", -150.0f, 0}, Case{"left", -150.0f, -1}}) {
        SCOPED_TRACE(c.name);
        engine::Input::QueuePointerDown({x, y});
        Step();
        // The drag is spread over five frames, 30 units in each for a dx of 150, so the game sees
        // a moving finger and not a jump.
        for (int i = 1; i <= 5; ++i) {
            engine::Input::QueuePointerMove({x + c.dx * static_cast<float>(i) / 5.0f, y});
            Step();
        }
        engine::Input::QueuePointerUp({x + c.dx, y});
        Step();
        Wait(0.6f);
        EXPECT_NEAR(hero->transform()->position().x, static_cast<float>(c.lane) * hero->moveLeftRight, 0.05f);
    }
}

TEST_F(RunHud, ThePauseButtonOpensThePauseDialogAndStopsTheClock) {
    StartRun();
    Tap(Ui("Pages/containMainGame/containUIPlay/ButtonPause"));
    EXPECT_EQ(host->ShownDialogs(), std::vector<std::string>{"mesPauseGame"});
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

}  // namespace
}  // namespace Korvane::Dashvale
