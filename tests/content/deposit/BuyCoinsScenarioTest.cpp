/*
 * Runs the purchase scenario from launch to a credited balance while a log sink of the test's own
 * gathers the lines logged on the way. The log is then searched for page tokens and for the charge
 * exchange. The first and last JSON dumps are compared for the coins, and the last one also gives
 * the final state of the deposit.
 */
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DepositFixture.h"
#include "engine/core/Log.h"
#include "game/ScenarioRunner.h"
#include "net/JsonValue.h"

namespace deposittest {
namespace {

using NetWork::JsonValue;

class BuyCoinsScenario : public DepositFixture {};

// The shipped scenario on a machine without settings: the embedded sandbox takes the payment.
TEST_F(BuyCoinsScenario, TheShippedScenarioBuysPackThreeByPaypalThroughTheSandboxPage) {
    std::vector<std::string> log;
    // The new sink writes into the local vector above, so it must not outlive this test.
    engine::Log::Sink previous =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    Launch();
    std::ostringstream out;
    Korvane::Dashvale::ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    // The result is kept and asserted only after the old sink is back, because a failed ASSERT
    // returns from the test at once and would leave the sink pointing at a dead vector.
    const bool ran = runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/buy-coins.json", error);
    engine::Log::SetSink(std::move(previous));
    ASSERT_TRUE(ran) << error;

    // The whole purchase was logged, and not one payment-page token with it.
    const std::regex token(R"(token(=|":")[0-9A-Za-z]{6})");
    bool exchanges = false;
    for (const std::string& line : log) {
        // The pattern takes both the form in a URL, token=abc123, and the form in JSON,
        // token":"abc123. Fewer than six letters or digits after it, as in a masked value, do not
        // match.
        EXPECT_FALSE(std::regex_search(line, token)) << "a page token in the log: " << line;
        exchanges = exchanges || line.find("charge/create") != std::string::npos;
    }
    // Without this check, an empty log would pass the token search too.
    EXPECT_TRUE(exchanges) << "the charge exchange is in the log";

    std::vector<JsonValue> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    ASSERT_EQ(dumps.size(), 2u) << out.str();
    const JsonValue& before = dumps.front();
    const JsonValue& after = dumps.back();
    EXPECT_EQ(after.Find("Modules.totalCoin")->AsInteger() - before.Find("Modules.totalCoin")->AsInteger(),
              20000);
    const JsonValue* deposit = after.Find("deposit");
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->Find("backend")->AsString(), "embedded");
    EXPECT_FALSE(deposit->Find("page")->AsBool());
    EXPECT_FALSE(deposit->Find("waiting")->AsBool());
    EXPECT_EQ(deposit->Find("buyStatus")->AsInteger(), 3);
}

}  // namespace
}  // namespace deposittest
