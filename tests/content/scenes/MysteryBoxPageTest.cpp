/*
 * Tests the mystery box rewards, first as plain functions for kind, amount, cap and title, then
 * through the page in the running game. A finished run or a shop purchase sets
 * Modules::totalMysteryBox and opens the page. One tap opens a box, the reward is credited a
 * moment later, and after about a second another tap moves to the next box or leaves for the
 * following page. The draw is random, so the page tests compare the sum of the reward totals
 * instead of expecting a certain kind.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/ui/Text.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"
#include "meta/PageOpenMysteryBox.h"
#include "meta/SaveLoadData.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using Page = PageOpenMysteryBox;

TEST(MysteryBoxDraw, KindsCoinsAndCapsFollowTheTable) {
    struct KindCase {
        int r;
        Page::Kind kind;
    };
    // The first and last value of each band: 0-39 coins, 40-59 keys, 60-74 hoverboards, 75-89 head
    // starts, 90-99 score boosters. A shifted limit fails at one of these edges.
    const KindCase kinds[] = {{0, Page::coins},         {39, Page::coins},       {40, Page::keys},
                              {59, Page::keys},         {60, Page::hoverboards}, {74, Page::hoverboards},
                              {75, Page::headStarts},   {89, Page::headStarts},  {90, Page::scoreBoosters},
                              {99, Page::scoreBoosters}};
    for (const KindCase& c : kinds) EXPECT_EQ(Page::KindOf(c.r), c.kind) << c.r;

    // Coins: at least 100, to the nearest hundred with halves to the even hundred.
    const std::pair<int, int> coins[] = {{0, 100},   {49, 100},  {149, 100}, {150, 200},  {250, 200},
                                         {251, 300}, {350, 400}, {449, 400}, {1000, 1000}};
    // 150 is 1.5 hundreds and goes up to 200, while 250 is 2.5 and goes down to 200, the even
    // neighbour; 251 is past the half and gives 300. 0 and 49 would round to nothing, so the
    // minimum of 100 applies.
    for (const auto& [drawn, paid] : coins) EXPECT_EQ(Page::CoinsOf(drawn), paid) << drawn;

    struct GiveCase {
        Page::Kind kind;
        int* total;
        int before, amount, after, shown;
        const char* key;
    };
    // Coins are rounded before they are added: 251 becomes 300, and 700 + 300 = 1000. Two rows hit
    // a cap: 9998 + 5 hoverboards stop at 9999, and 9 + 3 head starts stop at 10, yet 5 and 3 are
    // still the amounts shown.
    const GiveCase gives[] = {
        {Page::coins, &Modules::totalCoin, 700, 251, 1000, 300, "SaveCoin"},
        {Page::keys, &Modules::totalKey, 4, 3, 7, 3, "SaveKey"},
        {Page::hoverboards, &Modules::totalSkis, 9998, 5, 9999, 5, "SaveSkis"},
        {Page::headStarts, &Modules::totalHeadStart, 9, 3, 10, 3, "SaveHeadStart"},
        {Page::scoreBoosters, &Modules::totalScoreBooster, 6, 2, 7, 2, "SaveScoreBooster"},
    };
    for (const GiveCase& g : gives) {
        SCOPED_TRACE(g.key);
        *g.total = g.before;
        EXPECT_EQ(Page::GiveReward(g.kind, g.amount), g.shown) << "the amount shown is the one drawn";
        EXPECT_EQ(*g.total, g.after);
        // The saved value must be the capped total, written at once and not at some later save.
        EXPECT_EQ(SaveLoadData::LoadData(g.key, true), std::to_string(g.after));
    }
    // Titles depend on the language, so it is fixed before the English texts are compared.
    Modules::indexLanguage = 0;
    EXPECT_EQ(Page::RewardTitle(Page::coins, 300), "300 COIN PACKAGE");
    EXPECT_EQ(Page::RewardTitle(Page::headStarts, 2), "2x HEADSTART");
    EXPECT_EQ(Page::RewardTitle(Page::hoverboards, 5), "5x HOVERBOARD");
}

class MysteryBoxes : public scenetest::GameFixture {
  protected:
    static constexpr const char* kPage = "Pages/containOpenBox/";
    // The run ends with `boxes` boxes and no new best score: the end of the run opens the page.
    void EndRunWith(int boxes) {
        Modules::totalMysteryBox = boxes;
        Modules::statusGame = StatusGame::over;
        Modules::scorePlayer = 0.0f;
        Modules::HandleGameOver();
        Step();
    }
    void TapPage() { Tap(Ui(std::string(kPage) + "TapArea")); }
    std::string Label(const char* name) {
        return Ui(std::string(kPage) + name)->GetComponent<engine::Text>()->text;
    }
    bool Shown(const char* name) { return Ui(std::string(kPage) + name)->activeSelf(); }
    // Adding up the five reward kinds shows that something was credited whichever kind was drawn.
    // A total already at its cap would hide a reward.
    int Owned() const {
        return Modules::totalCoin + Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart +
               Modules::totalScoreBooster;
    }
};

TEST_F(MysteryBoxes, ThreeBoxesOpenInThreeTapsAndTheFourthTapLeavesForTheResults) {
    LaunchToMenu();
    // Head starts stop at 10, so starting from zero leaves room for each reward to show in
    // Owned(). Score boosters are cleared for the same reason.
    Modules::totalHeadStart = 0;
    Modules::totalScoreBooster = 0;
    EndRunWith(3);
    engine::GameObject* page = Ui("Pages/containOpenBox");
    ASSERT_TRUE(page->activeSelf());
    EXPECT_FALSE(Ui("Pages/containMainGame")->activeSelf());
    EXPECT_EQ(Label("TextStatus"), "Tap to open!");
    for (int box = 3; box >= 1; --box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(Label("TopBar/BoxCounter/Count"), std::to_string(box));
        EXPECT_FALSE(Shown("TextTitleItem"));
        const int owned = Owned();
        // The back key is a tap: it opens the second box.
        if (box == 2)
            PressKey(engine::KeyCode::Escape);
        else
            TapPage();
        // The waits bracket the opening: nothing is credited after 0.3 s, the reward is there
        // after 0.65 s, and the 0.5 s further down takes the box past the second in which taps are
        // ignored.
        Wait(0.3f);
        EXPECT_EQ(Owned(), owned) << "the reward comes after the box has opened";
        Wait(0.35f);
        EXPECT_GT(Owned(), owned) << "one reward";
        EXPECT_EQ(Modules::totalMysteryBox, box - 1);
        EXPECT_TRUE(Shown("TextTitleItem"));
        EXPECT_EQ(Label("TextStatus"), "Tap to continue");
        EXPECT_EQ(Label("TopBar/BoxCounter/Count"), std::to_string(box)) << "until the next box is set up";
        const int rewarded = Owned();
        TapPage();  // before the second is over: ignored
        EXPECT_EQ(Modules::totalMysteryBox, box - 1);
        EXPECT_TRUE(page->activeSelf());
        Wait(0.5f);
        EXPECT_EQ(Owned(), rewarded);
        // The last box gets no tap here, so the check after the loop can see that the page does
        // not close by itself.
        if (box > 1) {
            TapPage();  // on to the next box
            EXPECT_EQ(Label("TextStatus"), "Tap to open!");
        }
    }
    EXPECT_TRUE(page->activeSelf()) << "the last reward stays until the player taps";
    // No box is left, so this fourth tap leaves the page instead of opening anything.
    TapPage();
    EXPECT_FALSE(page->activeSelf());
    engine::GameObject* results = Ui("Pages/containAchievement");
    EXPECT_TRUE(results->activeSelf()) << "nextPageOpenBox: " << Modules::nextPageOpenBox;
    EXPECT_EQ(Modules::totalMysteryBox, 0);
}

TEST_F(MysteryBoxes, WithNoBoxLeftATapGivesNothingAndTheCountStaysAtZero) {
    LaunchToMenu();
    Modules::totalMysteryBox = 0;
    engine::GameObject* page = Ui("Pages/containOpenBox");
    // No run or purchase leads here, so the page is activated by hand and CallStart() sets it up
    // for a count of zero.
    page->SetActive(true);
    Ui(std::string(kPage) + "MainCamera")->GetComponent<Page>()->CallStart();
    const int owned = Owned();
    EXPECT_EQ(Label("TextStatus"), "Tap to continue");
    TapPage();
    // Longer than a box takes to open, so a reward credited late would be caught as well.
    Wait(1.2f);
    EXPECT_EQ(Owned(), owned);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    EXPECT_FALSE(page->activeSelf());
}

TEST_F(MysteryBoxes, ABoxBoughtInTheShopOpensOneRewardAndLeadsBackToTheShop) {
    LaunchToMenu();
    Modules::totalCoin = 500;
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonShop"));
    Tap(Ui("Pages/containShopItem/panelBuyItem/List/AllElements/Item3/Head/ButtonBuy"));
    ASSERT_TRUE(Ui("Pages/containOpenBox")->activeSelf());
    EXPECT_EQ(Modules::totalCoin, 0);
    // Read after the purchase; otherwise the 500 coins spent would outweigh most rewards in the
    // comparison.
    const int owned = Owned();
    TapPage();
    // Covers both the opening and the second in which taps are ignored, so the next tap counts.
    Wait(1.1f);
    EXPECT_GT(Owned(), owned) << "the bought box holds a reward";
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    TapPage();
    EXPECT_TRUE(Ui("Pages/containShopItem")->activeSelf());
    EXPECT_FALSE(Ui("Pages/containOpenBox")->activeSelf());
}

// The shipped scenario ends a run holding three boxes and opens them.
TEST_F(MysteryBoxes, TheShippedScenarioOpensThreeBoxesAfterARun) {
    Launch();
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/open-mystery-boxes.json", error))
        << error;
    std::vector<NetWork::JsonValue> dumps;
    // Each output line is parsed on its own, and lines that are not JSON are skipped.
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = NetWork::JsonValue::Parse(line)) dumps.push_back(*dump);
    // Both dumps are indexed below, so any other number must stop the test here.
    ASSERT_EQ(dumps.size(), 2u) << out.str();
    auto total = [](const NetWork::JsonValue& d) {
        long long sum = 0;
        for (const char* f : {"Modules.totalCoin", "Modules.totalKey", "Modules.totalSkis",
                              "Modules.totalHeadStart", "Modules.totalScoreBooster"})
            sum += d.Find(f)->AsInteger();
        return sum;
    };
    // The first dump is taken on the box page with three boxes unopened, the second on the results
    // page with none left.
    const NetWork::JsonValue& opened = dumps[0];
    EXPECT_EQ(opened.Find("pages")->At(0).AsString(), "containOpenBox");
    EXPECT_EQ(opened.Find("Modules.totalMysteryBox")->AsInteger(), 3);
    const NetWork::JsonValue& done = dumps[1];
    EXPECT_EQ(done.Find("Modules.totalMysteryBox")->AsInteger(), 0);
    // The kinds are random, so only a lower limit can be checked: three rewards of at least one
    // unit each.
    EXPECT_GE(total(done), total(opened) + 3) << "three rewards credited";
    EXPECT_EQ(done.Find("pages")->At(0).AsString(), "containAchievement");
}

}  // namespace
}  // namespace Korvane::Dashvale
