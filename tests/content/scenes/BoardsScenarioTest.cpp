#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

class BoardsScenario : public scenetest::GameFixture {
  protected:
    void TearDown() override {
        GameFixture::TearDown();
        Modules::fbName = "Null";  // the script names the player
    }
};

// The shipped scenario: the results page opened from the menu posts the best score to the
// game's own back end and shows it on the country, world and multiplayer boards; the country
// tab, then home.
TEST_F(BoardsScenario, TheShippedScenarioPostsTheBestScoreAndShowsItOnTheBoards) {
    Launch();
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/boards.json", error)) << error;

    std::vector<JsonValue> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    ASSERT_EQ(dumps.size(), 3u) << out.str();
    const std::string own = R"([{"index":1,"name":"Ann","score":"25000"}])";
    const JsonValue* boards = dumps[0].Find("boards");
    ASSERT_NE(boards, nullptr);
    EXPECT_EQ(boards->Find("statusPost")->Dump(), "true");
    for (const char* board : {"country", "world", "multiplayer"})
        EXPECT_EQ(boards->Find(board)->Dump(), own) << board;
    EXPECT_EQ(dumps[1].Find("pages")->Dump(), R"(["containAchievement"])");
    EXPECT_EQ(dumps[1].Find("boards")->Find("country")->Dump(), own);
    EXPECT_EQ(dumps[2].Find("pages")->Dump(), R"(["containMainGame"])");
}

}  // namespace
}  // namespace Korvane::Dashvale
