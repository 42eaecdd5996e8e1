/*
 * Checks a store facade that sells nothing but still honours the no-ads flag. Start() builds two
 * offers, hands them to the stub and steps the world once; the tests then compare the offers'
 * visibility with the stored adsRemoved value, and follow NoAdsSet() through the offer, the log
 * and the file on disk. A stored flag has to be in place before Start(), as the offer's visibility
 * is checked straight after it.
 */
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "meta/ADSController.h"
#include "meta/PurchaserStub.h"

namespace Korvane::Dashvale {
namespace {

class PurchaserStubTest : public metatest::StoreTest {
  protected:
    // A store facade with a no-ads offer and a coin offer, started as the scene starts it.
    PurchaserStub* Start() {
        noAds = engine::GameObject::Create("NoAdsOffer");
        coins = engine::GameObject::Create("CoinOffer");
        // Switched off beforehand, so a stub that showed every offer would be noticed.
        coins->SetActive(false);
        auto* stub = engine::GameObject::Create("PurchaserStub")->AddComponent<PurchaserStub>();
        stub->allIaps = {{IapType::Coin100,
                          "coins",
                          coins,
                          coinButton = coins->AddComponent<engine::Button>(),
                          {},
                          100,
                          ProductType::Consumable},
                         {IapType::NoAds, "noads", noAds, {}, {}, 1, ProductType::NonConsumable}};
        // One step of zero length lets the stub start without any time passing.
        world.Step(0.0f);
        return stub;
    }
    engine::World world;
    engine::GameObject* noAds = nullptr;
    engine::GameObject* coins = nullptr;
    engine::Button* coinButton = nullptr;
};

TEST_F(PurchaserStubTest, TheNoAdsOfferHidesOnlyWhenAdsRemovedIsStoredAsOne) {
    for (auto [stored, shown] : {std::pair{0, true}, std::pair{2, true}, std::pair{1, false}}) {
        SCOPED_TRACE(stored);
        store().SetInt("adsRemoved", stored);
        // Each pass builds new offers and overwrites noAds and coins, so the checks see the latest
        // pair.
        Start();
        EXPECT_EQ(noAds->activeSelf(), shown);
        EXPECT_FALSE(coins->activeSelf()) << "other offers stay as the scene has them";
    }
}

TEST_F(PurchaserStubTest, NoAdsSetStoresTheFlagDropsTheBannerAndHidesTheOfferAndBuyingOnlyLogs) {
    engine::GameObject::Create("ADSController")->AddComponent<ADSController>();
    PurchaserStub* stub = Start();
    ASSERT_TRUE(noAds->activeSelf());
    metatest::LogCapture log;
    stub->BtnPurchaseIap(coinButton);
    EXPECT_TRUE(log.AnyContains("not available")) << "a purchase says it bought nothing";
    // -12345 is what IntOnDisk() returns for a key that is not in the file.
    EXPECT_EQ(IntOnDisk("adsRemoved"), -12345);

    stub->NoAdsSet();
    EXPECT_TRUE(log.AnyContains("DestroyBanner"));
    EXPECT_FALSE(noAds->activeSelf());
    EXPECT_EQ(IntOnDisk("adsRemoved"), 1) << "written through to the file";
    EXPECT_TRUE(ADSController::AreAdsRemoved());
}

}  // namespace
}  // namespace Korvane::Dashvale
