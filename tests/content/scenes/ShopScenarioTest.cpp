/*
 * Plays a JSON scenario file against the launched game and checks the state reported in its text
 * output. The runner writes to a string stream, the lines that parse as JSON become dumps, and the
 * two dumps are compared as before and after the purchases.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/ScenarioRunner.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

class ShopScenario : public scenetest::GameFixture {};

// The shipped scenario: the shop from the menu, a hoverboard and a jetpack level bought, the coin
// packs opened.
TEST_F(ShopScenario, TheShippedScenarioBuysAnItemAndAnUpgradeAndOpensTheCoinPacks) {
    Launch();
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/shop.json", error)) << error;

    std::vector<JsonValue> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    // The count must be exact, since the code below takes the first dump as before and the second
    // as after.
    ASSERT_EQ(dumps.size(), 2u) << out.str();
    const JsonValue& before = dumps[0];
    const JsonValue& after = dumps[1];
    for (const JsonValue* dump : {&before, &after}) {
        const JsonValue* pages = dump->Find("pages");
        ASSERT_TRUE(pages && pages->Size() == 1) << dump->Dump();
        EXPECT_EQ(pages->At(0).AsString(), "containShopItem");
    }
    EXPECT_EQ(before.Find("Modules.totalCoin")->AsInteger(), 5000);
    // 5000 less 1000 and 500 leaves exactly 3500, so a repeated charge or an added coin fails here
    // too.
    EXPECT_EQ(after.Find("Modules.totalCoin")->AsInteger(), 5000 - 1000 - 500);
    EXPECT_EQ(after.Find("Modules.totalSkis")->AsInteger(), 3);
    EXPECT_EQ(after.Find("Modules.levelUpgradeRocket")->AsInteger(), 1);
}

}  // namespace
}  // namespace Korvane::Dashvale
