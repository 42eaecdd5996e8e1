#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/models/CharacterCatalog.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

// The shipped first session, played as one journey on a fresh store: the guide, two runs with
// the autopilot, a mission, the first-crash bonus, the record page, mystery boxes, the results
// with double coins and the world board from the game's own back end, a coin pack bought in the
// shop and a character bought with the coins.
class FullSessionScenario : public scenetest::GameFixture {
  protected:
    // Dumps in the script's order: ten before the boxes, one per box, five after.
    enum Fixed {
        launch,
        guideDone,
        crash1,
        bonusFirst,
        record1,
        results1,
        missionTaken,
        missionDone,
        crash2,
        record2,
        kBeforeBoxes
    };
    enum After { results2, doubled, shop, paid, heroBought, kAfterBoxes };

    static long long Int(const JsonValue& dump, const char* field) {
        const JsonValue* v = dump.Find(std::string("Modules.") + field);
        EXPECT_NE(v, nullptr) << field;
        return v ? static_cast<long long>(std::llround(v->AsNumber())) : 0;
    }
    static std::string Text(const JsonValue& dump, const char* field) {
        const JsonValue* v = dump.Find(std::string("Modules.") + field);
        return v && v->IsString() ? v->AsString() : std::string("?");
    }
    static std::string Page(const JsonValue& dump) {
        const JsonValue* pages = dump.Find("pages");
        return pages && pages->Size() == 1 ? pages->At(0).AsString() : std::string("?");
    }
    static bool Dialog(const JsonValue& dump, const std::string& name) {
        const JsonValue* dialogs = dump.Find("dialogs");
        for (std::size_t i = 0; dialogs && i < dialogs->Size(); ++i)
            if (dialogs->At(i).AsString() == name) return true;
        return false;
    }
    static std::string Shown(const JsonValue& dump, const std::string& path) {
        const JsonValue* texts = dump.Find("texts");
        const JsonValue* text = texts ? texts->Find(path) : nullptr;
        return text && text->IsString() ? text->AsString() : std::string("?");
    }
    static bool Owns(const JsonValue& dump, const std::string& code) {
        const JsonValue* list = dump.Find("Modules.listHeroUnlock");
        for (std::size_t i = 0; list && i < list->Size(); ++i)
            if (list->At(i).AsString() == code) return true;
        return false;
    }
    // What a box can give, counted together: a box gives one reward of one of these.
    static long long Stock(const JsonValue& d) {
        return Int(d, "totalCoin") + Int(d, "totalKey") + Int(d, "totalSkis") + Int(d, "totalHeadStart") +
               Int(d, "totalScoreBooster");
    }
    static std::string Rounded(const JsonValue& dump, const char* field) {
        return std::to_string(
            static_cast<long long>(std::nearbyint(dump.Find(std::string("Modules.") + field)->AsNumber())));
    }

    // The world board as the dump shows it holds this player, first, with the best score posted.
    static void ExpectOnTheWorldBoard(const JsonValue& dump, const std::string& score) {
        const JsonValue* boards = dump.Find("boards");
        ASSERT_NE(boards, nullptr);
        EXPECT_TRUE(boards->Find("statusPost") && boards->Find("statusPost")->AsBool())
            << "the score was posted";
        const JsonValue* world = boards->Find("world");
        ASSERT_TRUE(world && world->Size() >= 1) << dump.Dump();
        const JsonValue& first = world->At(0);
        EXPECT_EQ(first.Find("index")->AsInteger(), 1);
        EXPECT_EQ(first.Find("name")->AsString(), Text(dump, "fbName"));
        EXPECT_EQ(first.Find("score")->AsString(), score);
    }

    std::vector<JsonValue> dumps;
};

TEST_F(FullSessionScenario, TheFirstSessionKeepsEveryCountTrueFromLaunchToACharacterBought) {
    Launch();
    std::ostringstream out;
    {
        ScenarioRunner runner(host->world(), out, kDt);
        host->AttachScenario(runner, kDt);
        std::string error;
        ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/full-session.json", error))
            << error;
    }
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    ASSERT_GE(dumps.size(), static_cast<std::size_t>(kBeforeBoxes + 1 + kAfterBoxes)) << out.str();
    const std::size_t boxes = dumps.size() - kBeforeBoxes - kAfterBoxes;
    const auto after = [&](After which) -> const JsonValue& { return dumps[kBeforeBoxes + boxes + which]; };

    // First launch: the guide waits, nothing is owned but the first character.
    const JsonValue& first = dumps[launch];
    EXPECT_EQ(Page(first), "containMainGame");
    EXPECT_EQ(Text(first, "gameGuide"), "YES");
    EXPECT_EQ(Int(first, "totalCoin"), 0);
    EXPECT_EQ(Text(first, "codeHeroUse"), "001");
    EXPECT_FALSE(Owns(first, "002"));

    // The guide played to its end by the player's own swipes, board and head start.
    EXPECT_EQ(Text(dumps[guideDone], "gameGuide"), "NO");
    EXPECT_EQ(Text(dumps[guideDone], "statusGame"), "play");

    // Run 1 ends: the continue offer, then the first-crash bonus of 5000 and the record page.
    EXPECT_TRUE(Dialog(dumps[crash1], "mesSaveMeBox"));
    EXPECT_EQ(Int(dumps[crash1], "totalCoin"), 0) << "a run's coins wait for its end";
    EXPECT_TRUE(Dialog(dumps[bonusFirst], "bonusFirstBox"));
    EXPECT_EQ(Int(dumps[bonusFirst], "totalCoin"), 5000);
    const long long coins1 = Int(dumps[crash1], "coinPlayer");
    EXPECT_EQ(Page(dumps[record1]), "containHighScore");
    EXPECT_EQ(Int(dumps[record1], "totalCoin"), 5000 + coins1);
    EXPECT_EQ(Shown(dumps[record1], "Pages/containHighScore/ScorePlate/HighScore"),
              Rounded(dumps[crash1], "scorePlayer"));
    EXPECT_EQ(Page(dumps[results1]), "containAchievement");
    EXPECT_EQ(Shown(dumps[results1], "Pages/containAchievement/Summary/Score"),
              Rounded(dumps[crash1], "scorePlayer"));
    EXPECT_EQ(Shown(dumps[results1], "Pages/containAchievement/Summary/Coins"), std::to_string(coins1));
    ExpectOnTheWorldBoard(dumps[results1], Rounded(dumps[crash1], "scorePlayer"));

    // The mission service's record, taken at once (a first player accepts without asking),
    // counted in run 2 and paid: coins in whole hundreds (at least 100), other rewards added.
    const std::string mission = Text(dumps[missionTaken], "dataMissionsUse");
    ASSERT_FALSE(mission.empty()) << "the mission service offered nothing";
    const JsonValue& done = dumps[missionDone];
    EXPECT_EQ(Text(done, "dataMissionsUse"), "");
    EXPECT_EQ(Text(done, "dataMissionsOld"), mission);
    const long long kind = Int(dumps[missionTaken], "indexBonusMissions");
    const long long amount = Int(dumps[missionTaken], "totalBonusMissions");
    const long long before = Int(dumps[missionTaken], "totalCoin");
    if (kind == 0) {
        const long long paidCoins = std::llrint(std::max(amount, 100LL) / 100.0) * 100;
        EXPECT_EQ(Int(done, "totalCoin"), before + paidCoins);
    } else {
        const char* counters[] = {"", "totalKey", "totalSkis", "totalHeadStart", "totalScoreBooster"};
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 4);
        EXPECT_GT(Int(done, counters[kind]), Int(dumps[missionTaken], counters[kind]));
        EXPECT_EQ(Int(done, "totalCoin"), before);
    }

    // Run 2 ends holding boxes; a new record, its coins added once.
    const JsonValue& crashed = dumps[crash2];
    EXPECT_TRUE(Dialog(crashed, "mesSaveMeBox"));
    const long long coins2 = Int(crashed, "coinPlayer");
    EXPECT_GT(coins2, 0);
    EXPECT_GE(Int(crashed, "totalMysteryBox"), 1);
    EXPECT_EQ(static_cast<std::size_t>(Int(crashed, "totalMysteryBox")), boxes);
    EXPECT_EQ(Page(dumps[record2]), "containHighScore");
    EXPECT_EQ(Int(dumps[record2], "totalCoin"), Int(crashed, "totalCoin") + coins2);
    EXPECT_EQ(Shown(dumps[record2], "Pages/containHighScore/ScorePlate/HighScore"),
              Rounded(crashed, "scorePlayer"));

    // Each box opened takes one from the count and gives one reward; coins come in hundreds.
    for (std::size_t i = 0; i < boxes; ++i) {
        const JsonValue& was = dumps[kBeforeBoxes + i - 1];
        const JsonValue& now = dumps[kBeforeBoxes + i];
        SCOPED_TRACE("box " + std::to_string(i + 1));
        EXPECT_EQ(Page(now), "containOpenBox");
        EXPECT_EQ(Int(now, "totalMysteryBox"), Int(was, "totalMysteryBox") - 1);
        EXPECT_GT(Stock(now), Stock(was));
        const long long gained = Int(now, "totalCoin") - Int(was, "totalCoin");
        EXPECT_TRUE(gained == 0 || (gained >= 100 && gained % 100 == 0)) << gained;
    }

    // The results show run 2; double coins pays its coins once and says so.
    const JsonValue& results = after(results2);
    const JsonValue& lastBox = dumps[kBeforeBoxes + boxes - 1];
    EXPECT_EQ(Page(results), "containAchievement");
    EXPECT_EQ(Int(results, "totalMysteryBox"), 0);
    EXPECT_EQ(Int(results, "totalCoin"), Int(lastBox, "totalCoin"));
    EXPECT_EQ(Shown(results, "Pages/containAchievement/Summary/Score"), Rounded(crashed, "scorePlayer"));
    EXPECT_EQ(Shown(results, "Pages/containAchievement/Summary/Coins"), std::to_string(coins2));
    ExpectOnTheWorldBoard(results, Rounded(crashed, "scorePlayer"));
    EXPECT_EQ(Int(after(doubled), "totalCoin"), Int(results, "totalCoin") + coins2);
    EXPECT_EQ(Shown(after(doubled), "Pages/containAchievement/ButtonDoubleCoin/Text"), "Double Coins");

    // The shop: the balance as double coins left it, then coin pack 3 (20000) paid by PayPal
    // against the embedded back end.
    EXPECT_EQ(Page(after(shop)), "containShopItem");
    EXPECT_EQ(Int(after(shop), "totalCoin"), Int(after(doubled), "totalCoin"));
    EXPECT_EQ(Int(after(paid), "totalCoin"), Int(after(shop), "totalCoin") + 20000);

    // Character 002 bought at its price, owned and in use.
    const CharacterLook* look = CharacterCatalog::Hero("002");
    ASSERT_NE(look, nullptr);
    const JsonValue& bought = after(heroBought);
    EXPECT_EQ(Page(bought), "containHeroConstruct");
    EXPECT_EQ(Int(bought, "totalCoin"), Int(after(paid), "totalCoin") - std::llround(look->cost));
    EXPECT_EQ(Text(bought, "codeHeroUse"), "002");
    EXPECT_TRUE(Owns(bought, "002"));

    // And all of it is in the store: a restart shows the same.
    Relaunch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    EXPECT_EQ(Modules::totalCoin, Int(bought, "totalCoin"));
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::dataMissionsOld, mission);
    EXPECT_EQ(std::llround(Modules::totalScore),
              std::llround(crashed.Find("Modules.scorePlayer")->AsNumber()));
}

}  // namespace
}  // namespace Korvane::Dashvale
