/*
 * Plays through the shop page of the real game: buying items, upgrades and coin packs, switching
 * tabs, opening item details and leaving the page. Most checks set a balance in Modules, tap a
 * button and compare the static fields, the labels and the saved values. Coin packs take a longer
 * way: a tap hands a Commodity to the deposit dialog, and the coins arrive only when the success
 * event of FunctionDefine is raised, which the test does itself. LaunchShop has to come first,
 * since it provides that dialog and those events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"
#include "meta/UpgradesController.h"
#include "net/Commodity.h"

namespace Korvane::Dashvale {
namespace {

class ShopPage : public scenetest::ShopFixture {
  protected:
    // The path ends in a slash so that callers can append a child, as in Item(2) +
    // "Head/ButtonBuy".
    static std::string Item(int code) {
        return "panelBuyItem/List/AllElements/Item" + std::to_string(code) + "/";
    }
    static std::string Upgrade(int code) { return "panelUpgrades/Upgrade" + std::to_string(code) + "/"; }
    void BuyUpgrade(int code) { Tap(Shop(Upgrade(code) + "PanelBuy/ButtonBuy")); }
    static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }
    // The order is items, upgrades, coins, so {true, false, false} means that only the item list
    // shows.
    std::vector<bool> PanelsShown() {
        return {Shop("panelBuyItem")->activeSelf(), Shop("panelUpgrades")->activeSelf(),
                Shop("panelBuyCoin")->activeSelf()};
    }
};

TEST_F(ShopPage, ConsumablesCostTheirPriceAndTooFewCoinsChangeNothing) {
    LaunchShop();
    OpenShop();
    struct Case {
        int code;
        int price;
        int* count;  // nullptr: the mystery box takes the coins only
        const char* key;
    };
    const Case cases[] = {{2, 1000, &Modules::totalSkis, "SaveSkis"},
                          {3, 500, nullptr, nullptr},
                          {4, 1500, &Modules::totalHeadStart, "SaveHeadStart"},
                          {5, 3000, &Modules::totalScoreBooster, "SaveScoreBooster"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int before = c.count ? *c.count : 0;
        // The sum of all three counts lets the mystery box case show that no other item was handed
        // out.
        const int others = Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster;
        // One coin short is the tightest refusal: 999 for a price of 1000.
        Modules::totalCoin = c.price - 1;
        Tap(Shop(Item(c.code) + "Head/ButtonBuy"));
        EXPECT_EQ(Modules::totalCoin, c.price - 1) << "too few coins: nothing is taken";
        if (c.count) {
            EXPECT_EQ(*c.count, before);
        }

        // The 7 coins left over tell a subtraction from a balance that is merely set to zero.
        Modules::totalCoin = c.price + 7;
        Tap(Shop(Item(c.code) + "Head/ButtonBuy"));
        EXPECT_EQ(Modules::totalCoin, 7);
        EXPECT_EQ(Saved("SaveCoin"), "7");
        if (c.count) {
            EXPECT_EQ(*c.count, before + 1);
            EXPECT_EQ(Saved(c.key), std::to_string(before + 1));
            EXPECT_EQ(Text(Item(c.code) + "Head/TextNote"), "Total: " + std::to_string(before + 1));
        } else {
            EXPECT_EQ(Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster, others);
            EXPECT_EQ(Text(Item(c.code) + "Head/TextNote"), "Use right after purchase");
            // The box opens at once on its page, which leads back here.
            EXPECT_TRUE(Modules::containOpenBox->activeSelf());
            EXPECT_FALSE(Modules::containShopItem->activeSelf());
            EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
            // The purchase left the shop, so the pages are swapped back by hand for the cases that
            // follow.
            Modules::containOpenBox->SetActive(false);
            Modules::containShopItem->SetActive(true);
        }
        EXPECT_EQ(Text("TopBar/CoinCounter/Count"), "7") << "the page's counter follows";
    }
}

TEST_F(ShopPage, UpgradePricesDoubleFromFiveHundredUpToTheCapAndTheBarFillsToTheLastLevel) {
    LaunchShop();
    // 500 doubled once per level: level 9 costs 500 * 512 = 256000, and level 10 would cost 512000
    // but is held at the cap.
    const int table[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 256000};
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(UpgradesController::PriceForLevel(level, 256000.0f), table[level]);

    Modules::levelUpgradeMagnet = 0;
    // All ten levels cost 500 * 1023 = 511500, which leaves 288500. That is still more than the
    // capped 256000, so the refusal at the last level cannot be for lack of coins.
    Modules::totalCoin = 800000;
    OpenShop();
    Tap(Shop("Tabs/ButtonUpgrades"));
    int spent = 0;
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Text(Upgrade(2) + "PanelBuy/ButtonBuy/Text"), std::to_string(table[level]));
        BuyUpgrade(2);
        spent += table[level];
        EXPECT_EQ(Modules::levelUpgradeMagnet, level + 1);
        EXPECT_EQ(Modules::totalCoin, 800000 - spent);
    }
    EXPECT_EQ(spent, 511500);
    EXPECT_EQ(Saved("SaveLevelMagnet"), "10");
    EXPECT_EQ(Text("TopBar/CoinCounter/Count"), std::to_string(800000 - spent));
    EXPECT_FLOAT_EQ(Shop(Upgrade(2) + "ProgressBox/Fill")->GetComponent<engine::Image>()->fillAmount, 1.0f);
    // The button keeps showing the capped price at the last level, though nothing more can be
    // bought.
    EXPECT_EQ(Text(Upgrade(2) + "PanelBuy/ButtonBuy/Text"), "256000");

    BuyUpgrade(2);
    EXPECT_EQ(Text(Upgrade(2) + "TextNote"), "Maximum level") << "enough coins, last level";
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::totalCoin, 800000 - spent);

    // The coin test comes first: short of the capped price at the last level reads "Not enough coin".
    Wait(1.2f);
    // The wait above outlasts the note's one second, so the text read next belongs to this press
    // and not to the one before.
    Modules::totalCoin = 1000;
    BuyUpgrade(2);
    EXPECT_EQ(Text(Upgrade(2) + "TextNote"), "Not enough coin");
    EXPECT_EQ(Modules::totalCoin, 1000);
}

TEST_F(ShopPage, TheUpgradePriceComesFromTheLevelNotFromItsLabel) {
    LaunchShop();
    // Level 3 costs 500 * 8 = 4000, the price the rest of the test relies on.
    Modules::levelUpgradeRocket = 3;
    OpenShop();
    Tap(Shop("Tabs/ButtonUpgrades"));
    // An emptied or edited label must neither make the level free nor change its price.
    for (const char* shown : {"", "1"}) {
        SCOPED_TRACE(shown);
        Shop(Upgrade(0) + "PanelBuy/ButtonBuy/Text")->GetComponent<engine::Text>()->text = shown;
        // One coin short of the real price, yet plenty if the price were read from the label as 0
        // or 1; a purchase here would show that the label is trusted.
        Modules::totalCoin = 3999;
        BuyUpgrade(0);
        EXPECT_EQ(Modules::levelUpgradeRocket, 3);
        EXPECT_EQ(Modules::totalCoin, 3999);
        Wait(1.2f);
    }
    Modules::totalCoin = 4000;
    BuyUpgrade(0);
    EXPECT_EQ(Modules::levelUpgradeRocket, 4);
    EXPECT_EQ(Modules::totalCoin, 0);
    // The purchase writes the label anew from level 4, replacing the edited text.
    EXPECT_EQ(Text(Upgrade(0) + "PanelBuy/ButtonBuy/Text"), "8000");
}

TEST_F(ShopPage, TheErrorLineIsRedForOneSecondInPlaceOfTheBarThenTheRowComesBack) {
    LaunchShop();
    Modules::levelUpgradeCable = 0;
    Modules::totalCoin = 100;
    OpenShop();
    Tap(Shop("Tabs/ButtonUpgrades"));
    engine::GameObject* note = Shop(Upgrade(4) + "TextNote");
    engine::GameObject* bar = Shop(Upgrade(4) + "ProgressBox");
    EXPECT_FALSE(note->activeSelf());
    // Taken before the error shows, to compare with the colour once the note is gone.
    const glm::vec4 white = note->GetComponent<engine::Text>()->color;

    BuyUpgrade(4);
    EXPECT_TRUE(note->activeSelf());
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(note->GetComponent<engine::Text>()->text, AllLanguages::shopNotEnough[0]);
    EXPECT_EQ(note->GetComponent<engine::Text>()->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The two waits bracket the one second: the note is still up after 0.85 and gone after 1.10.
    Wait(0.85f);
    EXPECT_TRUE(note->activeSelf()) << "still shown before the second is over";
    Wait(0.25f);
    EXPECT_FALSE(note->activeSelf());
    EXPECT_TRUE(bar->activeSelf());
    // The text and the colour are both reset along with the visibility, so nothing of the error is
    // left on the label.
    EXPECT_EQ(note->GetComponent<engine::Text>()->text, "");
    EXPECT_EQ(note->GetComponent<engine::Text>()->color, white);
    EXPECT_EQ(Modules::levelUpgradeCable, 0);
}

TEST_F(ShopPage, PackThreeGoesToTheDepositDialogAndItsSuccessCreditsItsCoinsOnceEvenAfterTwoOpenings) {
    LaunchShop();
    OpenShop();
    // Leaving and opening again would expose a page that subscribes on each opening: the counts
    // below would be 2 and a payment would credit twice.
    Tap(Shop("BottomBar/ButtonHome"));
    OpenShop();
    Tap(Shop("Tabs/ButtonBuyCoin"));
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, true}));
    Modules::totalCoin = 1234;
    Tap(Shop("panelBuyCoin/Packs/Pack3"));

    ASSERT_NE(NetWork::DepositInfoUI::Instance, nullptr);
    EXPECT_TRUE(NetWork::DepositInfoUI::Instance->gameObject()->activeSelf()) << "the dialog opened";
    // The shared pointer keeps the pack alive for the later calls, whatever the dialog does with
    // its own.
    const std::shared_ptr<NetWork::Commodity> pack = NetWork::DepositInfoUI::Instance->commodity;
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->id, 3);
    EXPECT_EQ(pack->amount, 20.0);
    // 20 dollars at 1000 coins each give the 20000 credited on success.
    EXPECT_EQ(pack->extra_items, (std::map<std::string, double>{{"2", 20000.0}}));
    EXPECT_EQ(pack->posision, 20000);
    EXPECT_EQ(pack->productId, "3");
    EXPECT_EQ(pack->type, "");
    EXPECT_EQ(Modules::totalCoin, 1234) << "nothing is credited before the payment";

    NetWork::FunctionDefine* config = NetWork::FunctionDefine::Instance;
    EXPECT_EQ(config->chargeSuccessCallBackParams1.Count(), 1u);
    EXPECT_EQ(config->chargeFailCallBackParams1.Count(), 1u);
    // The events are raised by hand in place of a payment, the failure first, so that a credit on
    // the wrong event would show.
    config->chargeFailCallBackParams1(pack);
    EXPECT_EQ(Modules::totalCoin, 1234) << "a failed charge changes nothing";
    config->chargeSuccessCallBackParams1(pack);
    EXPECT_EQ(Modules::totalCoin, 21234);
    EXPECT_EQ(Saved("SaveCoin"), "21234");
    EXPECT_EQ(Text("TopBar/CoinCounter/Count"), "21234");

    // A new main scene brings a new page; the old one let go, so a payment still credits once.
    ASSERT_TRUE(host->world().LoadScene("MainGame"));
    Wait(0.2f);
    // The events are used again after the scene change, so the object that holds them has to
    // outlive the scene. A count of 2 would mean that the old page is still subscribed.
    EXPECT_EQ(config->chargeSuccessCallBackParams1.Count(), 1u);
    config->chargeSuccessCallBackParams1(pack);
    // 21234 plus another 20000.
    EXPECT_EQ(Modules::totalCoin, 41234);

    // The page component sits on this object, as Page() shows; the frame after it lets the
    // destruction take place before the counts are read.
    engine::Object::Destroy(Shop("MainCamera"));
    Step();
    EXPECT_EQ(config->chargeSuccessCallBackParams1.Count(), 0u)
        << "the page lets go of both events when it goes";
    EXPECT_EQ(config->chargeFailCallBackParams1.Count(), 0u);

    // Clears the value in memory, so the 41234 after the relaunch can only come from the save.
    Modules::totalCoin = 0;
    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(Modules::totalCoin, 41234) << "the credited coins were saved";
}

TEST_F(ShopPage, EveryPackCarriesItsPriceAndCoinsAndAnUnknownIndexOpensNothing) {
    LaunchShop();
    OpenShop();
    const double prices[] = {5, 10, 20, 50, 100, 200, 500};
    Tap(Shop("Tabs/ButtonBuyCoin"));
    for (int index = 1; index <= 7; ++index) {
        SCOPED_TRACE(index);
        // Closes the dialog left open by the previous pack before the next one is tapped.
        NetWork::DepositInfoUI::Instance->ClosePanel(true);
        Tap(Shop("panelBuyCoin/Packs/Pack" + std::to_string(index)));
        const auto pack = NetWork::DepositInfoUI::Instance->commodity;
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->amount, prices[index - 1]);
        // Each dollar buys 1000 coins, from 5000 for the first pack to 500000 for the last.
        EXPECT_EQ(pack->posision, static_cast<int>(prices[index - 1]) * 1000);
        EXPECT_EQ(Text("panelBuyCoin/Packs/Pack" + std::to_string(index) + "/Price/Text"),
                  "$" + std::to_string(static_cast<int>(prices[index - 1])));
    }
    NetWork::DepositInfoUI::Instance->ClosePanel(true);
    // Drops the last pack of the loop above, so a commodity seen below could only come from the
    // new call.
    NetWork::DepositInfoUI::Instance->commodity.reset();
    // 0 and 8 lie just outside the valid range of 1 to 7. The page's method is called directly,
    // without a tap on a pack.
    for (int index : {0, 8, 9, -1}) {
        SCOPED_TRACE(index);
        Page()->OnBuyProduct(index);
        EXPECT_EQ(NetWork::DepositInfoUI::Instance->commodity, nullptr) << "no pack is charged in its place";
        EXPECT_FALSE(NetWork::DepositInfoUI::Instance->gameObject()->activeSelf());
    }
}

TEST_F(ShopPage, TabsShowOnePanelAndHomeRankPlayAndTheBackKeyLeaveThePage) {
    LaunchShop();
    Modules::totalScore = 1200.0f;
    Modules::totalKey = 17;
    OpenShop();
    EXPECT_TRUE(Modules::containShopItem->activeSelf());
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Text("TopBar/KeyCounter/Count"), "17");
    // The best score counts up to its value in about a second.
    const int early = std::stoi(Text("TopBar/BestScore/Value"));
    // Read right after opening, the counter must still be on its way; a value shown at once would
    // fail here.
    EXPECT_LT(early, 1200);
    Wait(0.5f);
    const int middle = std::stoi(Text("TopBar/BestScore/Value"));
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, 1200);
    Wait(0.6f);
    EXPECT_EQ(Text("TopBar/BestScore/Value"), "1200");

    Tap(Shop("Tabs/ButtonUpgrades"));
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, false}));
    Tap(Shop("TopBar/CoinCounter"));
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, true}));
    // Closing the coin panel leads to the item list, not back to the upgrades that were open
    // before it.
    Tap(Shop("panelBuyCoin/ButtonClose"));
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{true, false, false}));

    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Modules::containShopItem->activeSelf()) << "the back key is Home";
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(host->ShownDialogs().empty()) << "and opens nothing on the menu";

    OpenShop();
    Tap(Shop("BottomBar/ButtonRank"));
    EXPECT_FALSE(Modules::containShopItem->activeSelf());
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    // Rank left the results page open, so the menu is brought back by hand before the shop is
    // opened again.
    Modules::containAchievement->SetActive(false);
    Modules::containMainGame->SetActive(true);

    Modules::gameGuide = "NO";
    OpenShop();
    Tap(Shop("BottomBar/ButtonPlay"));
    EXPECT_FALSE(Modules::containShopItem->activeSelf());
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    // Play first leads to the menu page, and the run starts from there within this time.
    Wait(2.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "Play starts the run";
    EXPECT_FALSE(Modules::autoTapPlay);
}

TEST_F(ShopPage, AnItemEntryOpensItsDetailAndClosesTheOtherOne) {
    LaunchShop();
    OpenShop();
    auto height = [&](int code) {
        return Shop(Item(code))->GetComponent<engine::RectTransform>()->sizeDelta.y;
    };
    // The closed height serves as the reference for both entries below, so they have to be equally
    // tall when closed.
    const float closed = height(2);
    Tap(Shop(Item(2) + "ButDown"));
    Wait(0.4f);
    EXPECT_GT(height(2), closed);
    EXPECT_TRUE(Shop(Item(2) + "Detail")->activeSelf());
    EXPECT_EQ(Text(Item(2) + "Detail/Text"), AllLanguages::shopDetailHoverboard[0]);
    EXPECT_EQ(Shop("panelBuyItem/List")->GetComponent<engine::ScrollRect>()->inertia, true)
        << "restored after the move";

    Tap(Shop(Item(4) + "ButDown"));
    Wait(0.4f);
    // Compared exactly: the closing move has to end on the original height, not merely near it.
    EXPECT_EQ(height(2), closed);
    EXPECT_FALSE(Shop(Item(2) + "Detail")->activeSelf());
    EXPECT_TRUE(Shop(Item(4) + "Detail")->activeSelf());
    // A second tap on the same entry closes it, with no other entry opened in its place.
    Tap(Shop(Item(4) + "ButDown"));
    Wait(0.4f);
    EXPECT_EQ(height(4), closed);
}

}  // namespace
}  // namespace Korvane::Dashvale
