/*
 * Walks the shop's tabs by tapping its buttons and saves a picture at each stop, once per
 * language. One helper does the whole walk and leaves through the home button, so the second pass
 * can begin at the menu's shop button again. The language suffix keeps the second pass from
 * overwriting the first one's pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShotFixture.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The shop's three panels drawn offscreen in English and in Arabic, kept in the build folder's
// "screenshots" for people to look at.
class ShopScreenshots : public scenetest::ShotFixture {
  protected:
    void ShootPanels(const std::string& language) {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonShop"));
        Tap(Ui("Pages/containShopItem/Tabs/ButtonBuyItem"));
        Wait(1.2f);
        Shoot("shop-items-" + language);
        // Ink counts pixels in the buffer filled by the last Shoot, so this check has to follow
        // the items shot and precede the next one.
        EXPECT_GT(Ink(Ui("Pages/containShopItem/panelBuyItem/List/AllElements/Item2/Head/Name")
                          ->GetComponent<engine::Text>()),
                  0);
        Tap(Ui("Pages/containShopItem/panelBuyItem/List/AllElements/Item3/ButDown"));
        Wait(0.4f);
        Shoot("shop-items-detail-" + language);
        Tap(Ui("Pages/containShopItem/panelBuyItem/List/AllElements/Item3/ButDown"));
        Tap(Ui("Pages/containShopItem/Tabs/ButtonUpgrades"));
        Wait(0.2f);
        Shoot("shop-upgrades-" + language);
        Tap(Ui("Pages/containShopItem/Tabs/ButtonBuyCoin"));
        Wait(0.2f);
        Shoot("shop-coins-" + language);
        Tap(Ui("Pages/containShopItem/BottomBar/ButtonHome"));
        Wait(0.2f);
    }
};

TEST_F(ShopScreenshots, ThePanelsInEnglishAndInArabic) {
    LaunchToMenu();
    Modules::totalCoin = 12500;
    Modules::totalScore = 48210.0f;
    Modules::levelUpgradeRocket = 3;
    Modules::levelUpgradeMagnet = 10;
    ShootPanels("en");
    // Changed between the passes, while the shop has been left.
    Modules::indexLanguage = 6;
    ShootPanels("ar");
}

}  // namespace
}  // namespace Korvane::Dashvale
