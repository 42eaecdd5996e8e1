/*
 * Runs a scripted card purchase through the real game and then searches everything it left behind
 * for the card holder's details. The scenario runner writes JSON state dumps to a string stream,
 * and the test compares the coins and deposit state in them. It then joins that output, the
 * captured log and the preference files into one string, which must hold none of the typed values.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DepositFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "game/ScenarioRunner.h"
#include "net/JsonValue.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace deposittest {
namespace {

using NetWork::JsonValue;

class CardScenario : public DepositFixture {};

// The shipped scenario buys pack 3 by card against the embedded back end, typing a test card
// into the form and the issuer's code into the verification page.
TEST_F(CardScenario, TheShippedScenarioBuysAPackByCardAndKeepsTheCardNowhere) {
    LogCapture log;
    Launch();
    std::ostringstream out;
    Korvane::Dashvale::ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/buy-coins-card.json", error)) << error;

    std::vector<JsonValue> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    // Output lines that don't parse as JSON are skipped, so this counts only state dumps: one with
    // 1000 coins and one with the pack's 20000 added.
    ASSERT_EQ(dumps.size(), 2u) << out.str();
    EXPECT_EQ(dumps[0].Find("Modules.totalCoin")->AsInteger(), 1000);
    EXPECT_EQ(dumps[1].Find("Modules.totalCoin")->AsInteger(), 1000 + 20000) << dumps[1].Dump();
    const JsonValue* deposit = dumps[1].Find("deposit");
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->Find("backend")->AsString(), "embedded");
    EXPECT_FALSE(deposit->Find("cardForm")->AsBool());
    EXPECT_FALSE(deposit->Find("page")->AsBool());

    // Saving first puts values still held in memory into the files, so the search below covers
    // them too.
    ASSERT_TRUE(engine::PreferenceStore::Default().Save());
    std::string seen = out.str();
    for (const auto& line : log.lines) seen += line.text + "\n";
    // Matching by prefix also takes in side files that SQLite keeps next to the database, such as
    // a journal, where a value could remain.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite")) {
            std::ifstream in(entry.path(), std::ios::binary);
            seen += std::string(std::istreambuf_iterator<char>(in), {});
        }
    for (const char* secret : {"4242424242424242", "4242 4242", "Quillon", "Marbry", "quillon@example.com"})
        EXPECT_EQ(seen.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace deposittest
