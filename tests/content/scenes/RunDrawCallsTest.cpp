#include <gtest/gtest.h>

#include <algorithm>

#include "ShotFixture.h"
#include "content/autopilot/Autopilot.h"
#include "engine/render/Renderer.h"

namespace Korvane::Dashvale {
namespace {

// The real game drawn offscreen: the menu and a run the autopilot plays keep to a phone's
// budget of draw calls in every frame, the interface in a batch or two.
class RunDrawCalls : public scenetest::ShotFixture {
  protected:
    struct Most {
        int calls = 0, interface = 0;
    };
    Most StepFrames(int frames, Autopilot* pilot) {
        Most most;
        for (int i = 0; i < frames; ++i) {
            if (pilot) pilot->BeforeFrame(kDt);
            Step();
            const engine::Renderer::Stats& s = host->renderer()->stats();
            most.calls = std::max(most.calls, s.drawCalls);
            most.interface = std::max(most.interface, s.overlayDrawCalls);
        }
        return most;
    }
};

TEST_F(RunDrawCalls, TheMenuAndARunDrawInAtMostFortyCallsAFrame) {
    LaunchToMenu();
    const Most menu = StepFrames(30, nullptr);
    EXPECT_LE(menu.calls, 40);
    EXPECT_LE(menu.interface, 3);
    EXPECT_GT(host->renderer()->stats().meshesDrawn, 20) << "the menu's scene is drawn";

    Modules::gameGuide = "NO";
    PressKey(engine::KeyCode::Return);
    Wait(2.0f);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Autopilot pilot;
    const Most run = StepFrames(600, &pilot);
    ASSERT_TRUE(Autopilot::RunOn()) << "the run went on for the ten seconds";
    EXPECT_LE(run.calls, 40);
    EXPECT_LE(run.interface, 3);
}

}  // namespace
}  // namespace Korvane::Dashvale
