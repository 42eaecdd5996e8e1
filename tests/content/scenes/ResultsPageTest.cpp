/*
 * Opens the results page either by ending a run or from the menu button, then reads its labels,
 * buttons and the global totals. The way in decides what it shows: after a run, that run's score
 * and coins with the double-coins offer; from the menu, the overall totals with the offer off.
 * Totals are set after the launch and before the page opens, so that the page picks them up. Most
 * checks wait first, because the numbers count up to their final values.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"
#include "meta/PageAchievement.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

// The results page in the real game, reached as the end of a run reaches it.
class ResultsPage : public scenetest::GameFixture {
  protected:
    static constexpr const char* kPage = "Pages/containAchievement/";

    engine::GameObject* Page(const std::string& path) { return Ui(kPage + path); }
    // Gives a readable marker with the path when the label is missing, so the failed comparison
    // shows which one.
    std::string Text(const std::string& path) {
        engine::GameObject* object = Page(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no label " + path + ">";
    }
    engine::Button* DoubleButton() { return Page("ButtonDoubleCoin")->GetComponent<engine::Button>(); }
    // Ends a run of `score` points and `coins` coins the way the declined continue does.
    void EndRun(float score, int coins) {
        // Best score and box count must be set before this call, since they choose the page: a
        // score above the best opens the record page, and boxes open theirs.
        Modules::statusGame = StatusGame::over;
        Modules::scorePlayer = score;
        Modules::coinPlayer = coins;
        Modules::HandleGameOver();
        Wait(1.5f);  // the count-ups finish
    }
};

TEST_F(ResultsPage, DoubleCoinsAfterARunAddsTheRunsCoinsOnceAndSwitchesTheOfferOff) {
    LaunchToMenu();
    Modules::totalScore = 5000.0f;
    Modules::totalCoin = 1000;
    Modules::totalMysteryBox = 0;
    // The run's 250 coins join the 1000 at once, giving 1250; doubling later adds the same 250
    // again, giving 1500. A score of 1234 stays under the best of 5000, so the results open
    // directly.
    EndRun(1234.0f, 250);
    ASSERT_TRUE(Modules::containAchievement->activeSelf());
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(Text("Summary/Score"), "1234");
    EXPECT_EQ(Text("Summary/Coins"), "250");
    EXPECT_EQ(Text("TopBar/CoinCounter/Count"), "1250");
    EXPECT_EQ(Text("OwnRow/Score"), "5000");
    EXPECT_EQ(Text("OwnRow/Name"), "No name");
    EXPECT_EQ(Text("NoteBonus"), "GET 10000 COINS IMMEDIATELY");
    EXPECT_FALSE(Modules::showScorePlay) << "the page has read the run";
    ASSERT_TRUE(DoubleButton()->interactable);
    // The offer blinks between its two colours every half second.
    auto* face = Page("ButtonDoubleCoin")->GetComponent<engine::Image>();
    const glm::vec4 before = face->color;
    // Just past one half-second switch and well short of the second, so the colour has to differ.
    Wait(0.55f);
    EXPECT_NE(face->color, before);

    Tap(Page("ButtonDoubleCoin"));
    Wait(1.5f);
    EXPECT_EQ(Modules::totalCoin, 1500);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1500") << "stored at once";
    EXPECT_EQ(Text("TopBar/CoinCounter/Count"), "1500");
    EXPECT_EQ(Text("Summary/Coins"), "500");
    EXPECT_EQ(Text("ButtonDoubleCoin/Text"), "Double Coins");
    EXPECT_FALSE(DoubleButton()->interactable);
    const glm::vec4 settled = face->color;
    Wait(1.1f);
    EXPECT_EQ(face->color, settled) << "the blinking stopped";

    // A second reward for the same opening pays nothing.
    PageAchievement::Find(Modules::containAchievement.get())->CallReward(true);
    // The direct call above and this tap are two separate ways to ask for the coins again; the
    // total must stay at 1500 after both.
    Tap(Page("ButtonDoubleCoin"));
    EXPECT_EQ(Modules::totalCoin, 1500);
}

TEST_F(ResultsPage, ARunEqualToTheBestIsNoRecordAndOpensTheResults) {
    LaunchToMenu();
    Modules::totalScore = 800.0f;
    Modules::totalMysteryBox = 0;
    // The boundary case: a record needs a score strictly above the best, so 800 against 800 goes
    // straight to the results.
    EndRun(800.0f, 10);
    EXPECT_FALSE(Modules::containHighScore->activeSelf());
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    EXPECT_EQ(Modules::totalScore, 800.0f);
}

TEST_F(ResultsPage, OneTabShownAtATime) {
    LaunchToMenu();
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTopRun"));
    Step();
    ASSERT_TRUE(Modules::containAchievement->activeSelf());
    const char* lists[] = {"Boards/ListFriend", "Boards/ListCountry", "Boards/ListWorld",
                           "Boards/ListMultiplayer"};
    struct Case {
        const char* tabs[2];
        int shown;
    };
    // Each case taps two tabs in turn, and only the second one's list may stay visible; `shown` is
    // its index in `lists`. For example, World then Country expects index 1, Boards/ListCountry.
    // Over the four cases every tab is entered once and left once.
    const Case cases[] = {{{"Tabs/ButtonWorld", "Tabs/ButtonCountry"}, 1},
                          {{"Tabs/ButtonCountry", "Tabs/ButtonMultiplayer"}, 3},
                          {{"Tabs/ButtonMultiplayer", "Tabs/ButtonFriend"}, 0},
                          {{"Tabs/ButtonFriend", "Tabs/ButtonWorld"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs[1]);
        Tap(Page(c.tabs[0]));
        Tap(Page(c.tabs[1]));
        // All four lists are checked, so a list that stays on behind the new one fails as well as
        // one that never appears.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Page(lists[i])->activeSelf(), i == c.shown) << lists[i];
    }
}

TEST_F(ResultsPage, FromTheMenuItShowsTheTotalsWithTheOfferOffAndTheBackKeyGoesHome) {
    LaunchToMenu();
    Modules::totalScore = 4321.0f;
    Modules::totalCoin = 777;
    // No run has ended here, so the summary must take the overall score and coins set above.
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTopRun"));
    Wait(1.5f);
    EXPECT_EQ(Text("Summary/Score"), "4321");
    EXPECT_EQ(Text("Summary/Coins"), "777");
    EXPECT_FALSE(DoubleButton()->interactable);
    auto* face = Page("ButtonDoubleCoin")->GetComponent<engine::Image>();
    const glm::vec4 still = face->color;
    // Longer than the half-second blink, so a running blink would have changed the colour by now.
    Wait(0.6f);
    EXPECT_EQ(face->color, still) << "no blinking without an offer";
    // The switched-off button must ignore the tap, leaving the 777 coins as they were.
    Tap(Page("ButtonDoubleCoin"));
    EXPECT_EQ(Modules::totalCoin, 777);

    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Modules::containAchievement->activeSelf());
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
}

TEST_F(ResultsPage, ShopAndPlayLeaveThePage) {
    LaunchToMenu();
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTopRun"));
    Tap(Page("BottomBar/ButtonShop"));
    EXPECT_TRUE(Modules::containShopItem->activeSelf());
    EXPECT_FALSE(Modules::containAchievement->activeSelf());
    // The shop is closed by hand so that it is not still open when the next run ends.
    Modules::containShopItem->SetActive(false);

    Modules::gameGuide = "NO";
    Modules::totalMysteryBox = 0;
    // With a best of 100000 and no boxes, the 50-point run leads straight to the results, where
    // the Play button is.
    Modules::totalScore = 100000.0f;
    EndRun(50.0f, 0);
    Tap(Page("BottomBar/ButtonPlay"));
    Wait(2.0f);
    EXPECT_FALSE(Modules::containAchievement->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "Play starts the next run at once";
}

}  // namespace
}  // namespace Korvane::Dashvale
