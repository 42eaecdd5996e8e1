/*
 * Launches the game against a preference store on disk and checks what the load puts into the
 * static fields of Modules. One test begins with a fresh store and expects default values plus
 * reward stamps written back; the other saves changes, relaunches and expects them to return. Both
 * wait for MainGame before reading results. The fields are static and outlive a launch, so values
 * the load must replace are first set to something else.
 */
#include <gtest/gtest.h>

#include "content/scenes/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

class LoadDataGame : public scenetest::GameFixture {};

TEST_F(LoadDataGame, AFreshStoreGivesTheFirstLaunchValuesAndStampsTheRewardCooldowns) {
    Modules::totalKey = 10;  // the in-memory start value, replaced by the load
    engine::Time::timeScale = 0.0f;
    Launch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::gameGuide, "YES");
    ASSERT_NE(Modules::listResources.get(), nullptr);
    EXPECT_EQ(Modules::listResources->name, "ListResources");

    // A second store opened on the same path reads what was written to disk, not the running
    // game's fields.
    engine::PreferenceStore disk(storePath);
    EXPECT_EQ(disk.GetInt("SaveTotalUseGame"), 1);
    for (const char* prefix : {"GetSkis", "GetKey"}) {
        EXPECT_EQ(disk.GetInt(std::string(prefix) + "Year"), 2026) << prefix;
        EXPECT_EQ(disk.GetInt(std::string(prefix) + "Hour"), 18) << prefix;
        EXPECT_EQ(disk.GetInt(std::string(prefix) + "Second"), 10) << prefix;
    }
}

TEST_F(LoadDataGame, TheNextLaunchCountsAgainAndLoadsWhatWasSaved) {
    Launch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    Modules::totalCoin = 777;
    Modules::SaveCoin();
    Modules::totalSkis = 9;
    Modules::SaveSkis();
    // The clock moves to the 10th, so a second stamping would turn the stored day 9 into 10.
    engine::Device::Instance().SetClock([] { return scenetest::LocalTime(2026, 3, 10, 8, 0, 0); });

    // Without this reset, 777 and 9 could simply be left over in the static fields.
    Modules::totalCoin = 0;
    Modules::totalSkis = 0;
    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(Modules::totalUseGame, 2);
    EXPECT_EQ(Modules::totalCoin, 777);
    EXPECT_EQ(Modules::totalSkis, 9);
    EXPECT_EQ(engine::PreferenceStore(storePath).GetInt("GetKeyDay"), 9)
        << "the cooldowns were stamped only once";
}

}  // namespace
}  // namespace Korvane::Dashvale
