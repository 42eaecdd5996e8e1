/*
 * Checks that the ad controller answers a rewarded video request with success straight away, and
 * that only one stored number means ads were removed.
 */
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "meta/ADSController.h"

namespace Korvane::Dashvale {
namespace {

TEST(ADSControllerTest, ARewardedVideoIsReportedWatchedOnceAndAtOnceAndNeedsACallback) {
    engine::World world;
    auto* ads = engine::GameObject::Create("ADSController")->AddComponent<ADSController>();
    EXPECT_EQ(ADSController::Instance.get(), ads);

    int calls = 0;
    bool watched = false;
    // The callback must run inside this call: the counter is checked next without stepping a
    // frame.
    ads->RequestRewardBasedVideo(true, [&](bool result) {
        ++calls;
        watched = result;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watched);

    ads->RequestRewardBasedVideo(true, {});  // nothing to call: no crash, nothing stored
    ads->ShowRewardBasedVideo();
    ads->ShowInterstitial();
    // Still 1, so neither the empty callback nor the two Show calls ran the earlier lambda again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ads->rewardState, ADSController::AdsState::None);
}

TEST(ADSControllerTest, OnlyAStoredOneCountsAsAdsRemoved) {
    metatest::TempDir dir;
    engine::PreferenceStore::SetDefaultPath(dir.File("prefs.sqlite"));
    auto& store = engine::PreferenceStore::Default();
    // The value 2 shows that being non-zero is not enough; both query functions must agree for all
    // three.
    for (auto [stored, removed] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        store.SetInt("adsRemoved", stored);
        EXPECT_EQ(ADSController::AreAdsRemoved(), removed) << stored;
        EXPECT_EQ(ADSController::IsAdsRemoved(), removed) << stored;
    }
    store.DeleteAll();
}

}  // namespace
}  // namespace Korvane::Dashvale
