/*
 * Checks how saved progress is written, read back and repaired when the game starts. Tests save
 * through Modules or write to the store directly, reopen the store, move the clock where the day
 * matters and run Launch, then compare the Modules fields with what should have been loaded. They
 * cover first-launch values, the launch counter, values whose guard no longer matches, a changed
 * version code, the start of a new day and a full round trip. A guarded value has a companion
 * entry under the same key with "mh" added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaTestSupport.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"
#include "meta/ProgressLoader.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

using metatest::LocalTime;

// The start-up of the main scene: count the launch, then load.
void Launch() {
    // Counting raises the stored launch number and, on the very first launch, stamps the cooldown
    // times. Loading then fills the Modules fields from the store.
    Modules::CountLaunch();
    Modules::LoadDataSave();
}

class ProgressLoaderTest : public metatest::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A placeholder name that the load replaces with the default name of the current language,
        // as the first-launch test checks.
        Modules::fbName = "Null";
        Modules::versionCode = 2;
    }
    void TearDown() override {
        // One test raises the version code to 3. Putting it back here works even when an assertion
        // ends that test early.
        Modules::versionCode = 2;
        StoreTest::TearDown();
    }
};

TEST_F(ProgressLoaderTest, FirstLaunchStartsTheCooldownsAndGivesTheFirstLaunchValues) {
    // No clock is set in this test, so it relies on the one the base fixture provides standing at
    // this moment.
    const std::time_t launch = LocalTime(2026, 7, 15, 9, 30, 0);
    // Not zero on purpose: with an empty store, loading has to overwrite the field with its
    // default and not leave it alone.
    Modules::totalKey = 10;
    Launch();

    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(IntOnDisk("SaveTotalUseGame"), 1);
    for (std::string prefix : {"GetSkis", "GetKey"}) {
        EXPECT_EQ(IntOnDisk(prefix + "Year"), 2026);
        EXPECT_EQ(IntOnDisk(prefix + "Month"), 7);
        EXPECT_EQ(IntOnDisk(prefix + "Day"), 15);
        EXPECT_EQ(IntOnDisk(prefix + "Hour"), 9);
        EXPECT_EQ(IntOnDisk(prefix + "Minute"), 30);
        EXPECT_EQ(IntOnDisk(prefix + "Second"), 0);
        // The six stored parts must join up to the same moment again. The stamp is a named
        // variable because mktime takes a pointer and may adjust what it points to.
        std::tm stamp = Modules::LoadOldDateTime(prefix);
        EXPECT_EQ(std::mktime(&stamp), launch);
    }
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_FLOAT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[0]);
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    // No day has been stored yet, so the first launch counts as the start of a new day.
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // Day, month and year without leading zeros. Later launches compare this text's fields with
    // the current day.
    EXPECT_EQ(OnDisk("SaveOldDay"), "15;7;2026");
    EXPECT_EQ(IntOnDisk("SaveVersionCode"), 2);
}

TEST_F(ProgressLoaderTest, LaunchCounterStopsAtOneThousandAndStampsOnlyTheFirstLaunch) {
    // 999 still goes up by one, while 1000 stays where it is.
    for (int stored : {999, 1000}) {
        store().SetInt("SaveTotalUseGame", stored);
        Modules::CountLaunch();
        EXPECT_EQ(Modules::totalUseGame, 1000) << stored;
        EXPECT_EQ(IntOnDisk("SaveTotalUseGame"), 1000) << stored;
    }
    // Neither of the two launches was the first, so the cooldown stamps were not written in this
    // store.
    EXPECT_EQ(OnDisk("GetKeyYear"), "<missing>");
}

TEST_F(ProgressLoaderTest, HandEditedGuardedValueLoadsAsItsDefault) {
    Launch();
    Modules::totalCoin = 500;
    Modules::totalSkis = 40;
    Modules::SaveCoin();
    Modules::SaveSkis();
    // Written straight to the store, so the value changes while the companion entry still belongs
    // to 500. The mismatch makes the load fall back to the default: neither the edited number nor
    // the saved one comes back.
    store().SetString("SaveCoin", "99999");
    store().SetString("SaveSkis", "9999");
    store().Save();
    // Reopening makes the next launch read the edited text from disk.
    Reopen();
    Launch();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
}

TEST_F(ProgressLoaderTest, TerrainPointsKeepTheirSignAsThousandths) {
    struct Case {
        const char* text;
        float value;
    };
    // "-25" has fewer than three digits, which catches a conversion that simply places a decimal
    // point in the text: it must give -0.025, with the sign kept.
    const Case cases[] = {{"-1500", -1.5f}, {"2500", 2.5f}, {"-25", -0.025f}, {"0", 0.0f}};
    // Without a matching stored version the load would take this for a new version and clear
    // SavePointRunTerrain before reading it.
    store().SetInt("SaveVersionCode", Modules::versionCode);
    for (const Case& c : cases) {
        // Nothing has been loaded when the first case saves, so the test selects the key itself
        // before it writes guarded values.
        SaveLoadData::UseDeviceKey();
        SaveLoadData::SaveData("SavePointRunTerrain", c.text, true);
        SaveLoadData::SaveData("SavePointHeroTerrain", c.text, true);
        Modules::LoadDataSave();
        EXPECT_FLOAT_EQ(Modules::pointRunTerrain, c.value) << c.text;
        EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, c.value) << c.text;
    }
    // And the way back: the nearest thousandth, halves to even, with the sign in front.
    Modules::pointRunTerrain = -0.1875f;  // -187.5 thousandths
    // Both numbers are exact in binary, so these are true halves: -187.5 goes to -188 and 62.5 to
    // 62, the even neighbours.
    Modules::pointHeroTerrain = 0.0625f;  // 62.5
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    EXPECT_EQ(OnDisk("SavePointRunTerrain"), "-188");
    EXPECT_EQ(OnDisk("SavePointHeroTerrain"), "62");
}

TEST_F(ProgressLoaderTest, NewVersionCodeClearsExactlyTheFourTrackKeys) {
    // The keys that must survive a version change. SavePointHeroTerrain belongs here although it
    // is a track position: it is not among those cleared.
    const std::vector<std::string> guardedKeys = {"SaveScore",
                                                  "SaveCoin",
                                                  "SaveKey",
                                                  "SaveSkis",
                                                  "SaveHeadStart",
                                                  "SaveScoreBooster",
                                                  "SaveBodyHero",
                                                  "SaveSkisHero",
                                                  "SaveLevelRocket",
                                                  "SaveLevelPower",
                                                  "SaveLevelMagnet",
                                                  "SaveLevelXPoint",
                                                  "SaveLevelCable",
                                                  "SaveLevelSkis",
                                                  "SaveHeroUnlock",
                                                  "SaveSkisUnlock",
                                                  "SaveSetLanguage",
                                                  "SaveSetVolumeBG",
                                                  "SaveSetVolumeAT",
                                                  "SaveReducedEffect",
                                                  "SaveSkyEffect",
                                                  "SaveSensitivity",
                                                  "SaveCountryEnemy",
                                                  "SaveCurvedWorld",
                                                  "SaveRateGame",
                                                  "SaveCheckInviteFB",
                                                  "SaveGameGuide",
                                                  "SaveOldDay",
                                                  "SaveDataMissions",
                                                  "SaveDataChallenge",
                                                  "SaveDataMissionsOld",
                                                  "SaveDataChallengeOld",
                                                  "SaveBonusWinFirst",
                                                  "SavePointHeroTerrain"};
    const std::vector<std::string> trackKeys = {"SaveIndexTypeTerrain", "SaveIndexRunTerrain",
                                                "SavePointRunTerrain", "SaveCodeRunTerrain"};
    Launch();
    // The plain text "1" is enough, since only the presence of these keys is checked after the
    // launch, apart from the hero's position at the end.
    for (const std::string& key : guardedKeys) SaveLoadData::SaveData(key, "1", true);
    // Values other than zero, so that the zeros expected after the launch prove the keys were
    // cleared.
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 7;
    Modules::pointRunTerrain = -40.5f;
    Modules::listCodeTerrain = "4;9";
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SaveCodeRunTerrain();

    // The first launch stored version 2, so the next one sees a different number.
    Modules::versionCode = 3;
    Reopen();
    Launch();

    EXPECT_EQ(IntOnDisk("SaveVersionCode"), 3);
    for (const std::string& key : trackKeys) {
        EXPECT_EQ(OnDisk(key), "<missing>") << key;
        // The companion must go together with its value; one left alone would no longer match
        // anything.
        EXPECT_EQ(OnDisk(key + "mh"), "<missing>") << key;
    }
    for (const std::string& key : guardedKeys) {
        EXPECT_NE(OnDisk(key), "<missing>") << key;
        EXPECT_NE(OnDisk(key + "mh"), "<missing>") << key;
    }
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    // The stored "1" is read as one thousandth, which shows that the value was kept and loaded.
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 0.001f);
}

TEST_F(ProgressLoaderTest, SecondLaunchOfTheDayKeepsTheDayFlagsOffAndTheInviteAllowance) {
    Launch();
    ASSERT_TRUE(Modules::newMissions);
    // Below the daily 5000, so a reset of the allowance can be told from a kept one.
    Modules::coinMaxInvite = 1200;
    Modules::SaveCheckInviteFB();

    // Later on the same day: the flags go off and the remaining allowance is kept.
    SetClock(LocalTime(2026, 7, 15, 21, 0, 0));
    Reopen();
    Launch();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    // Little more than three hours later but past midnight. What counts is the calendar day, not a
    // span of 24 hours.
    SetClock(LocalTime(2026, 7, 16, 0, 10, 0));
    Reopen();
    Launch();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(OnDisk("SaveOldDay"), "16;7;2026");
    // The renewed allowance is also written back; otherwise another launch that day would load the
    // old 1200.
    EXPECT_EQ(OnDisk("SaveCheckInviteFB"), "5000");
}

TEST_F(ProgressLoaderTest, GuardedSaveBeforeTheFirstLoadStillVerifiesAfterIt) {
    Modules::totalCoin = 70;
    // Saved before any launch has loaded the store. The guard written here must be the one the
    // later load expects, or the coins would fall back to 0.
    Modules::SaveCoin();
    Reopen();
    Launch();
    EXPECT_EQ(Modules::totalCoin, 70);
}

TEST_F(ProgressLoaderTest, ShortOrUnknownStoredValuesFallBackWithoutLosingTheRest) {
    Launch();
    // No language has this code, so the load must choose index 0.
    SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
    // Two of three fields: the first two are still used, and the third, totalWin, becomes 0.
    SaveLoadData::SaveData("SaveBonusWinFirst", "1;4", true);
    SaveLoadData::SaveData("SaveOldDay", "15;7", true);
    // A different index in memory, so that the 0 expected later must come from the fallback.
    Modules::indexLanguage = 3;
    metatest::LogCapture log;
    Reopen();
    Launch();
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 4);
    EXPECT_EQ(Modules::totalWin, 0);
    // A date with a missing field is not today: the day starts afresh.
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(OnDisk("SaveOldDay"), "15;7;2026");
    EXPECT_TRUE(log.AnyContains("SaveBonusWinFirst"));
}

TEST_F(ProgressLoaderTest, EveryKeySurvivesSaveAndReload) {
    Launch();                        // today's date is stored, so the reload below is the same day
    Modules::totalScore = 12345.5f;  // kept as its nearest integer, halves to even
    Modules::totalCoin = 98765;
    Modules::totalKey = 31;
    Modules::totalSkis = 9999;
    Modules::totalHeadStart = 10;
    Modules::totalScoreBooster = 7;
    Modules::codeHeroUse = "004";
    Modules::codeSkisUse = "009";
    // The six levels all differ, so two levels saved under each other's key would show up.
    Modules::levelUpgradeRocket = 1;
    Modules::levelUpgradePower = 2;
    Modules::levelUpgradeMagnet = 3;
    Modules::levelUpgradeXPoint = 4;
    Modules::levelUpgradeCable = 5;
    Modules::levelUpgradeSkis = 10;
    Modules::listHeroUnlock = {"001", "003", "006"};
    Modules::listSkisUnlock = {"001", "002"};
    // Stored as a language code rather than as a number: index 6 is written as "SA" and must be
    // turned back on loading.
    Modules::indexLanguage = 6;
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 1;
    Modules::valueSensitivity = 35;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    Modules::clickRate = 1;
    Modules::coinMaxInvite = 700;
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 14;
    // Negative and with a fraction, so that both the sign and the thousandths have to survive.
    Modules::pointRunTerrain = -37.25f;
    Modules::pointHeroTerrain = 3.5f;
    Modules::listCodeTerrain = "12;7;3";
    Modules::gameGuide = "NO";
    Modules::dataMissionsUse = "m1;d;2;5;0;250";
    Modules::dataChallengeUse = "c1;d;RUN;1;2,5";
    Modules::dataMissionsOld = "m0;d;1;3;1;2";
    Modules::dataChallengeOld = "c0;d;GO;2,1;3";
    Modules::bonusFirst = 1;
    Modules::bonusWin = 4;
    Modules::totalWin = 9;

    Modules::SaveScore();
    Modules::SaveCoin();
    Modules::SaveKey();
    Modules::SaveSkis();
    Modules::SaveHeadStart();
    Modules::SaveScoreBooster();
    Modules::SaveBodyHero();
    Modules::SaveSkisHero();
    Modules::SaveLevelRocket();
    Modules::SaveLevelPower();
    Modules::SaveLevelMagnet();
    Modules::SaveLevelXPoint();
    Modules::SaveLevelCable();
    Modules::SaveLevelSkis();
    Modules::SaveListHeroUnlock();
    Modules::SaveListSkisUnlock();
    // The settings assigned above from indexLanguage to curvedWorld have no separate save call in
    // this test; this one has to store them all.
    Modules::SaveSettingValue();
    Modules::SaveRateGame();
    Modules::SaveCheckInviteFB();
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();
    Modules::SaveGameGuide();
    Modules::SaveDataMissions();
    Modules::SaveDataChallenge();
    Modules::SaveDataMissionsOld();
    Modules::SaveDataChallengeOld();
    Modules::SaveBonusWinFirst();
    // Moved on from the first launch, so the stamp saved next differs from the one the launch
    // wrote.
    SetClock(LocalTime(2026, 7, 15, 11, 45, 10));
    Modules::SaveNewDateTime("GetKey");
    EXPECT_EQ(OnDisk("SaveSetLanguage"), "SA");
    // 12345.5 lies exactly between two integers and goes to the even one.
    EXPECT_EQ(OnDisk("SaveScore"), "12346");

    // Scribble over memory, then launch again from what is on disk.
    Modules::totalCoin = Modules::totalKey = Modules::totalSkis = -1;
    // These fields now hold wrong values, so the checks below can pass only if the launch reads
    // the saved ones.
    Modules::listHeroUnlock.clear();
    Modules::indexLanguage = 0;
    Modules::gameGuide = "YES";
    Reopen();
    // Still the same day. After midnight the launch would reset coinMaxInvite from 700 to 5000 and
    // replace the stored day.
    SetClock(LocalTime(2026, 7, 15, 18, 0, 0));
    Launch();

    EXPECT_FLOAT_EQ(Modules::totalScore, 12346.0f);
    EXPECT_EQ(Modules::totalCoin, 98765);
    EXPECT_EQ(Modules::totalKey, 31);
    EXPECT_EQ(Modules::totalSkis, 9999);
    EXPECT_EQ(Modules::totalHeadStart, 10);
    EXPECT_EQ(Modules::totalScoreBooster, 7);
    EXPECT_EQ(Modules::codeHeroUse, "004");
    EXPECT_EQ(Modules::codeSkisUse, "009");
    EXPECT_EQ(Modules::levelUpgradeRocket, 1);
    EXPECT_EQ(Modules::levelUpgradePower, 2);
    EXPECT_EQ(Modules::levelUpgradeMagnet, 3);
    EXPECT_EQ(Modules::levelUpgradeXPoint, 4);
    EXPECT_EQ(Modules::levelUpgradeCable, 5);
    EXPECT_EQ(Modules::levelUpgradeSkis, 10);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003", "006"}));
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(Modules::indexLanguage, 6);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 1);
    EXPECT_EQ(Modules::valueSensitivity, 35);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
    EXPECT_EQ(Modules::clickRate, 1);
    EXPECT_EQ(Modules::coinMaxInvite, 700);
    EXPECT_EQ(Modules::indexTypeTerrain, 2);
    EXPECT_EQ(Modules::indexRunTerrain, 14);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -37.25f);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 3.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "12;7;3");
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::dataMissionsUse, "m1;d;2;5;0;250");
    EXPECT_EQ(Modules::dataChallengeUse, "c1;d;RUN;1;2,5");
    EXPECT_EQ(Modules::dataMissionsOld, "m0;d;1;3;1;2");
    EXPECT_EQ(Modules::dataChallengeOld, "c0;d;GO;2,1;3");
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 4);
    EXPECT_EQ(Modules::totalWin, 9);
    // The first launch counted 1 and this one 2. As it is not the first, it must leave the
    // cooldown stamp checked below alone.
    EXPECT_EQ(Modules::totalUseGame, 2);
    std::tm stamp = Modules::LoadOldDateTime("GetKey");
    EXPECT_EQ(std::mktime(&stamp), LocalTime(2026, 7, 15, 11, 45, 10));
}

}  // namespace
}  // namespace Korvane::Dashvale
