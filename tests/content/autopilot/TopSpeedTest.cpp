#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AutopilotFixture.h"
#include "content/autopilot/Autopilot.h"
#include "content/autopilot/ContinueOffer.h"
#include "game/ScenarioRunner.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

class TopSpeed : public AutopilotFixture {
  protected:
    void SetUp() override {
        AutopilotFixture::SetUp();
        seed = 5;
    }
};

// The world speed grows one step every timeChangeSpeed seconds of play: the main scene's track
// takes its step time from the tuning file, so that five minutes of play reach the cap. Flights
// and the bonus road are not play; the clock counts play only.
TEST_F(TopSpeed, FiveMinutesOfPlayBringTheWorldToItsTopSpeed) {
    LaunchToMenu();
    Modules::totalSkis = 200;  // the autopilot's fallback when its plan sees a crash coming
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    auto* track = dynamic_cast<TerrainController*>(Modules::terrainController.get());
    ASSERT_NE(track, nullptr);
    EXPECT_FLOAT_EQ(track->timeChangeSpeed, 0.4f);
    EXPECT_LT(Modules::speedGame, 0.8f) << "a run starts slow";

    Autopilot pilot;
    float play = 0.0f, atTwoMinutes = 0.0f;
    int continues = 0;
    for (int frame = 0; play < 300.0f && frame < 60 * 60 * 10; ++frame) {
        if (TakeContinue())
            ++continues;
        else if (!Autopilot::RunOn())
            break;
        if (Modules::statusGame == StatusGame::play) {
            play += kDt;
            if (atTwoMinutes == 0.0f && play >= 120.0f) atTwoMinutes = Modules::speedGame;
        }
        pilot.BeforeFrame(kDt);
        Step();
    }
    pilot.Observe();
    ASSERT_GE(play, 300.0f) << "the run ended after " << continues
                            << " continues: " << pilot.report().ToJson().Dump();
    EXPECT_GT(atTwoMinutes, 1.0f) << "after two minutes of play it is clearly faster";
    EXPECT_LT(atTwoMinutes, 1.45f) << "but not yet at the top";

    // The dump a scenario would write at that moment.
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunText(R"([{"do": "dump"}])", error)) << error;
    auto dump = JsonValue::Parse(out.str());
    ASSERT_TRUE(dump) << out.str();
    const double speed = dump->Find("Modules.speedGame")->AsNumber();
    EXPECT_GE(speed, 1.45);
    EXPECT_LE(speed, Modules::maxSpeedGame + 0.001 + 1e-4);
}

// At the top speed from the first segment, with no hoverboard to fall back on, the autopilot
// alone gets through a minute on most seeds: the route proof passes every segment at this
// speed, so a crash is the autopilot's reading of the live track, not the layout. Each seed's
// outcome is deterministic but chaotic: a change to the speed, the content or the steering
// reshuffles which seeds crash, so the bar is most seeds, not all.
TEST_F(TopSpeed, TheAutopilotSurvivesAMinuteAtTheTopSpeedOnMostSeeds) {
    int survived = 0;
    std::string crashes;
    for (seed = 1; seed <= 10; ++seed) {
        host.reset();
        LaunchToMenu();
        ASSERT_FALSE(HasFatalFailure());
        Modules::totalSkis = 0;
        StartRun();
        ASSERT_FALSE(HasFatalFailure());
        Modules::speedGame = Modules::maxSpeedGame;
        Autopilot pilot;
        const float driven = Drive(pilot, 60.0f, true);
        if (driven >= 60.0f) {
            ++survived;
        } else {
            crashes += "\n  seed " + std::to_string(seed) + ": crashed after " + std::to_string(driven) +
                       " s " + pilot.report().ToJson().Dump();
        }
    }
    EXPECT_GE(survived, 8) << crashes;
    if (!crashes.empty())
        std::cout << "[ top speed ] " << survived << " of 10 seeds survived:" << crashes << "\n";
}

}  // namespace
}  // namespace Korvane::Dashvale
