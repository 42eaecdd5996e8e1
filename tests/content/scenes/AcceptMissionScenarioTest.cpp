/*
 * Runs the shipped mission scenario in the game and compares what it dumps with the mission table
 * read directly from its file. The runner writes its output to a string; the first dump shows the
 * record on offer with the dialog open, the second the same record in use and the dialog gone.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/ScenarioRunner.h"
#include "meta/MissionRecordCheck.h"
#include "net/JsonValue.h"
#include "sandbox/MissionTable.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

class AcceptMissionScenario : public scenetest::GameFixture {};

// The shipped scenario: MISSIONS from the menu against the back end the game starts itself,
// the offered record accepted, the dialog closed.
TEST_F(AcceptMissionScenario, TheShippedScenarioAcceptsTheRecordTheEmbeddedBackEndServes) {
    Launch();
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/accept-mission.json", error)) << error;

    std::vector<JsonValue> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    // Checked before the two references below index the vector; lines that did not parse as JSON
    // are not counted.
    ASSERT_EQ(dumps.size(), 2u) << out.str();
    const JsonValue& offered = dumps[0];
    const JsonValue& accepted = dumps[1];

    Sandbox::MissionTable shipped;
    ASSERT_TRUE(shipped.LoadFile(Sandbox::MissionTable::DefaultPath(), &error)) << error;
    // The expected text is looked up for the current day, so the test holds no fixed record.
    const std::optional<std::string> today = shipped.Today(std::string(MissionRecordCheck::kMissionTable));
    ASSERT_TRUE(today);
    EXPECT_EQ(offered.Find("Modules.dataMissionsNew")->AsString(), *today);
    EXPECT_EQ(offered.Find("Modules.dataMissionsUse")->AsString(), "");
    // Only the loopback host is compared; the port is left open.
    EXPECT_NE(offered.Find("Modules.linkGetMissions")->AsString().find("http://127.0.0.1:"),
              std::string::npos);
    const JsonValue* shown = offered.Find("dialogs");
    ASSERT_TRUE(shown && shown->Size() == 1) << offered.Dump();
    EXPECT_EQ(shown->At(0).AsString(), "missionsBox");

    EXPECT_EQ(accepted.Find("Modules.dataMissionsUse")->AsString(), *today);
    EXPECT_EQ(accepted.Find("dialogs")->Size(), 0u);
}

}  // namespace
}  // namespace Korvane::Dashvale
