#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/autopilot/Autopilot.h"
#include "content/scenes/GameFixture.h"
#include "game/ScenarioRunner.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

class TopSpeed : public scenetest::GameFixture {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.seed = seed;
        return options;
    }
    void StartRun() {
        Modules::gameGuide = "NO";
        Modules::bonusFirst = 1;
        PressKey(engine::KeyCode::Return);
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) Step();
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
    }
    // Seconds of game time the autopilot kept the run going, up to `seconds`.
    float Drive(Autopilot& pilot, float seconds) {
        float t = 0.0f;
        for (; t < seconds && Autopilot::RunOn(); t += kDt) {
            pilot.BeforeFrame(kDt);
            Step();
        }
        pilot.Observe();
        return t;
    }

    uint32_t seed = 5;
};

// The world speed grows one step every timeChangeSpeed seconds of play: the main scene's track
// takes its step time from the tuning file, so that five minutes of play reach the cap.
TEST_F(TopSpeed, FiveMinutesOfPlayBringTheWorldToItsTopSpeed) {
    Launch();
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    // Hoverboards in stock: the autopilot's fallback keeps the run going for the whole five minutes.
    const char* script = R"([
        {"do": "waitScene", "name": "MainGame"},
        {"do": "wait", "seconds": 1},
        {"do": "set", "field": "Modules.gameGuide", "value": "NO"},
        {"do": "set", "field": "Modules.bonusFirst", "value": 1},
        {"do": "set", "field": "Modules.totalSkis", "value": 200},
        {"do": "tap", "x": 240, "y": 668},
        {"do": "wait", "seconds": 2},
        {"do": "dump"},
        {"do": "autopilot", "seconds": 120},
        {"do": "dump"},
        {"do": "autopilot", "seconds": 178},
        {"do": "dump"}
    ])";
    ASSERT_TRUE(runner.RunText(script, error)) << error;
    auto* track = dynamic_cast<TerrainController*>(Modules::terrainController.get());
    ASSERT_NE(track, nullptr);
    EXPECT_FLOAT_EQ(track->timeChangeSpeed, 0.4f);

    std::vector<double> speeds;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (auto dump = JsonValue::Parse(line))
            if (const JsonValue* speed = dump->Find("Modules.speedGame")) speeds.push_back(speed->AsNumber());
    ASSERT_EQ(speeds.size(), 3u) << out.str();
    EXPECT_LT(speeds[0], 0.8) << "a run starts slow";
    EXPECT_GT(speeds[1], 1.0) << "after two minutes it is clearly faster";
    EXPECT_LT(speeds[1], 1.45) << "but not yet at the top";
    EXPECT_GE(speeds[2], 1.45) << "five minutes of play (two in the start animation and the waits)";
    EXPECT_LE(speeds[2], Modules::maxSpeedGame + 0.001 + 1e-4);
}

// At the top speed from the first segment, with no hoverboard to fall back on, the autopilot
// alone gets through a minute on most seeds: the route proof passes every segment at this
// speed, so a crash is the autopilot's reading of the live track, not the layout.
TEST_F(TopSpeed, DISABLED_TheAutopilotSurvivesAMinuteAtTheTopSpeedOnMostSeeds) {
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
        const float driven = Drive(pilot, 60.0f);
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
