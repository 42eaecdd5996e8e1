#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "AutopilotFixture.h"
#include "content/autopilot/Autopilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ScenarioRunner.h"
#include "game/TerrainController.h"
#include "game/TerrainInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

class AutopilotRun : public AutopilotFixture {
  protected:
    std::string Run(const std::string& script) {
        std::ostringstream out;
        ScenarioRunner runner(host->world(), out, kDt);
        host->AttachScenario(runner, kDt);
        std::string error;
        runner.RunText(script, error);
        return error;
    }
};

TEST_F(AutopilotRun, TheStepRefusesUnusableArgumentsAndAMenuWithNoRun) {
    LaunchToMenu();
    const struct {
        const char* step;
        const char* message;
    } cases[] = {
        {R"({"do":"autopilot"})", "needs a number \"seconds\""},
        {R"({"do":"autopilot","seconds":"ten"})", "needs a number \"seconds\""},
        {R"({"do":"autopilot","seconds":0})", "seconds must lie in (0, 3600]"},
        {R"({"do":"autopilot","seconds":-5})", "seconds must lie in (0, 3600]"},
        {R"({"do":"autopilot","seconds":3600.5})", "seconds must lie in (0, 3600]"},
        {R"({"do":"autopilot","seconds":5,"crash":"yes"})", "crash must be true or false"},
        {R"({"do":"autopilot","seconds":5,"until":{"field":"Modules.totalCoin"}})", "exactly one of"},
        {R"({"do":"autopilot","seconds":5})", "the autopilot needs a run"},
    };
    for (const auto& c : cases) {
        const std::string error = Run(std::string("[") + c.step + "]");
        EXPECT_NE(error.find("step 1: "), std::string::npos) << c.step << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.step << ": " << error;
    }
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "a refused step plays nothing";
}

// Ends the run it is part of after a number of frames, as a crash would.
class RunBreaker : public engine::Component {
  public:
    int framesLeft = 30;
    void Update() override {
        if (--framesLeft == 0) Modules::statusGame = StatusGame::over;
    }
};

TEST_F(AutopilotRun, AStepWhoseRunEndsBeforeItsTimeSaysSo) {
    LaunchToMenu();
    StartRun();
    engine::GameObject::Create("RunBreaker")->AddComponent<RunBreaker>();
    const std::string error = Run(R"([{"do":"frames","n":1},{"do":"autopilot","seconds":5}])");
    EXPECT_NE(error.find("step 2: the run ended (the hero crashed) after 0.4"), std::string::npos) << error;
    EXPECT_NE(error.find("of the 5.00 s the step asked for"), std::string::npos) << error;
}

// "until" ends the step as soon as its condition holds; one that never holds fails the step.
TEST_F(AutopilotRun, AnUntilStepEndsWhenItsConditionHoldsAndFailsWhenItNeverDoes) {
    LaunchToMenu();
    StartRun();
    const float start = engine::Time::time;
    EXPECT_EQ(Run(R"([{"do":"autopilot","seconds":60,"until":{"field":"Modules.statusGame","is":"play"}}])"),
              "");
    EXPECT_LT(engine::Time::time - start, 0.1f) << "the condition held at once";
    const std::string error =
        Run(R"([{"do":"autopilot","seconds":0.5,"until":{"field":"Modules.totalCoin","below":0}}])");
    EXPECT_NE(error.find("step 1: never Modules.totalCoin below 0 within 0.50 s (the time ran out)"),
              std::string::npos)
        << error;
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_NE(Run(R"([{"do":"autopilot","seconds":1,"until":{"field":"Modules.nothing","is":1}}])")
                  .find("there is no field \"Modules.nothing\""),
              std::string::npos);
}

// The last segments of a theme, the densest ones, at the top speed, with no hoverboard to
// fall back on: the autopilot alone gets the hero through, from the start of Saffron Street's
// S09 until its first segment comes round again. S09 and S11 are passed only over a ramp onto
// a train's roof, which the live hero climbs as the route proof does.
TEST_F(AutopilotRun, GetsThroughTheEndOfAThemeAtTopSpeedWithoutACrash) {
    LaunchToMenu();
    auto* track = dynamic_cast<TerrainController*>(Modules::terrainController.get());
    ASSERT_NE(track, nullptr);
    // As if the last run had ended there: the menu's track starts at S13 of the theme's last
    // stretch, which ends on its balloon stop S15.
    Modules::indexTypeTerrain = 0;
    Modules::indexRunTerrain = 25;
    Modules::pointRunTerrain = 0.0f;
    Modules::listCodeTerrain.clear();
    Modules::gameGuide = "NO";  // the guide loops over a theme's first segments
    track->ResetTerrain();
    Modules::totalSkis = 0;
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    Modules::speedGame = Modules::maxSpeedGame;
    ASSERT_EQ(track->indexScenesNow, 0);
    auto front = [track] {
        const engine::GameObject* first =
            track->listShowTerrain.empty() ? nullptr : track->listShowTerrain.front().get();
        const auto* info = first ? first->GetComponent<TerrainInformation>() : nullptr;
        return info ? info->codeTerrain : std::string();
    };
    EXPECT_EQ(front(), "S13");
    Autopilot pilot;
    float driven = 0.0f;
    for (; driven < 20.0f && front() != "S15" && Modules::statusGame == StatusGame::play; driven += kDt) {
        pilot.BeforeFrame(kDt);
        Step();
    }
    pilot.Observe();
    EXPECT_EQ(front(), "S15") << "crashed after " << driven << " s in " << front() << ": "
                              << pilot.report().ToJson().Dump();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_GT(pilot.report().swipes, 0);
    EXPECT_GT(pilot.report().coins, 0) << "coins on a safe route are taken";
}

}  // namespace
}  // namespace Korvane::Dashvale
