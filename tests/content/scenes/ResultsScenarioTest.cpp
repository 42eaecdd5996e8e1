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

class ResultsScenario : public scenetest::GameFixture {
  protected:
    // The same draws every time, whichever tests ran before: a mystery box picked up on the way
    // would open its own page before the results.
    Korvane::Dashvale::GameHost::Options HostOptions() override {
        Korvane::Dashvale::GameHost::Options options = GameFixture::HostOptions();
        options.seed = 20270104;
        return options;
    }
};

// The shipped scenario: a run ended by the autopilot, the continue declined, the results page,
// double coins, home.
TEST_F(ResultsScenario, TheShippedScenarioEndsARunDoublesTheCoinsOnceAndGoesHome) {
    Launch();
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/results.json", error)) << error;

    std::vector<JsonValue> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    ASSERT_EQ(dumps.size(), 3u) << out.str();
    const auto page = [](const JsonValue& dump) {
        const JsonValue* pages = dump.Find("pages");
        return pages && pages->Size() == 1 ? pages->At(0).AsString() : std::string("?");
    };
    EXPECT_EQ(page(dumps[0]), "containAchievement");
    EXPECT_EQ(page(dumps[1]), "containAchievement");
    EXPECT_EQ(page(dumps[2]), "containMainGame");
    const auto coins = dumps[0].Find("Modules.coinPlayer")->AsInteger();
    EXPECT_GT(coins, 0) << "the run picked up coins";
    EXPECT_EQ(dumps[1].Find("Modules.totalCoin")->AsInteger(),
              dumps[0].Find("Modules.totalCoin")->AsInteger() + coins);
    EXPECT_EQ(dumps[2].Find("Modules.totalCoin")->AsInteger(),
              dumps[1].Find("Modules.totalCoin")->AsInteger());
    EXPECT_EQ(dumps[2].Find("Modules.statusGame")->AsString(), "menu");
}

}  // namespace
}  // namespace Korvane::Dashvale
