/*
 * Plays the two-minute scenario file on a headless game and reads its result from the JSON lines
 * that the runner writes to a string stream. The runner is attached to the host first, the file
 * then runs to its end, and only after that is the stream parsed. Of the two dumps, the first is
 * read as the moment of the continue offer and the second as the state after the offer has run
 * out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/GameFixture.h"
#include "game/ScenarioRunner.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

class TwoMinuteRun : public scenetest::GameFixture {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        // A fixed seed makes the run repeatable, so the checks on coins and power-ups do not hang
        // on luck.
        options.seed = 7;
        return options;
    }
    static bool Shown(const JsonValue& dump, const std::string& dialog) {
        // A dump without a list of dialogs counts as nothing shown: the null pointer stops the
        // loop before its first pass.
        const JsonValue* dialogs = dump.Find("dialogs");
        for (size_t i = 0; dialogs && i < dialogs->Size(); ++i)
            if (dialogs->At(i).AsString() == dialog) return true;
        return false;
    }
};

// The shipped scenario, played on the real game headless: two minutes of autopilot from the
// menu's "Tap to play", a crash on purpose, the continue offer left to run out, the run's end.
TEST_F(TwoMinuteRun, TheShippedScenarioRunsTwoMinutesAndEndsThroughTheContinueOffer) {
    Launch();
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/two-minute-run.json", error)) << error;

    std::vector<JsonValue> dumps;
    std::istringstream lines(out.str());
    // Each line holds one dump. A line that does not parse is skipped, so a broken dump shows up
    // as a wrong count below, where the raw output is printed.
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line)) dumps.push_back(*dump);
    ASSERT_EQ(dumps.size(), 2u) << out.str();
    const JsonValue& offer = dumps[0];
    const JsonValue& end = dumps[1];

    const JsonValue* pilot = end.Find("autopilot");
    ASSERT_NE(pilot, nullptr);
    const std::string report = pilot->Dump();
    EXPECT_GE(pilot->Find("seconds")->AsNumber(), 120.0) << report;
    EXPECT_FALSE(pilot->Find("crashed")->AsBool())
        << "the run ended before the crash was asked for: " << report;
    EXPECT_TRUE(pilot->Find("crashedOnPurpose")->AsBool()) << report;
    EXPECT_GT(pilot->Find("coins")->AsInteger(), 0) << report;
    // Hoverboards are the autopilot's own fallback from the inventory; the others come off the track.
    const JsonValue* started = pilot->Find("powerUps");
    const JsonValue* boards = started->Find("hoverboard");
    // With 3 started and 2 of them hoverboards, 1 is left and the check passes. A report with no
    // hoverboard entry subtracts 0.
    EXPECT_GE(pilot->Find("powerUpsStarted")->AsInteger() - (boards ? boards->AsInteger() : 0), 1)
        << "a power-up picked up on the track started: " << report;

    EXPECT_EQ(offer.Find("Modules.statusGame")->AsString(), "over");
    EXPECT_TRUE(Shown(offer, "mesSaveMeBox")) << "the continue offer opens after the crash: " << offer.Dump();
    EXPECT_FALSE(Shown(end, "mesSaveMeBox")) << "the offer ran out: " << end.Dump();
    // Any state but play will do here; the test does not pin down which one follows the end of the
    // run.
    EXPECT_NE(end.Find("Modules.statusGame")->AsString(), "play");
    EXPECT_GT(end.Find("Modules.totalCoin")->AsInteger(), 0) << "the run's coins went to the balance";
}

}  // namespace
}  // namespace Korvane::Dashvale
