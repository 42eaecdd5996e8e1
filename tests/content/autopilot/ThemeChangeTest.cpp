#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/autopilot/Autopilot.h"
#include "content/autopilot/ContinueOffer.h"
#include "content/scenes/GameFixture.h"
#include "engine/render/Camera.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// Two minutes of a normal run under the autopilot, from a first start: the track's own rules
// (each theme's list ends on a balloon that flies to another scene) bring a new theme within
// the two minutes, whatever the draws of the seed. Whether the autopilot lives through the two
// minutes is its own tests' business: a crash past the boards takes the continue offer, as a
// player would, and a run that still ends before a second theme fails here.
class ThemeChange : public scenetest::GameFixture, public ::testing::WithParamInterface<int> {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.seed = static_cast<uint32_t>(GetParam());
        return options;
    }
};

TEST_P(ThemeChange, TwoMinutesOfAutopilotMeetAtLeastTwoThemes) {
    LaunchToRun();
    if (HasFatalFailure()) return;
    Modules::totalSkis = 40;  // the autopilot's last resort keeps the two minutes going
    const auto* track = engine::Camera::main()->GetComponent<TerrainController>();
    ASSERT_NE(track, nullptr);
    const std::vector<int>& normal = track->listIndexScenesNormal;
    std::vector<int> met{track->indexScenesNow};
    std::string changes;
    Autopilot pilot;
    float t = 0.0f;
    // Until the second theme comes (the rest of the two minutes would prove nothing more).
    int continues = 0;
    for (; t < 120.0f && met.size() < 2; t += kDt) {
        if (TakeContinue())
            ++continues;
        else if (!Autopilot::RunOn())
            break;
        pilot.BeforeFrame(kDt);
        Step();
        const int theme = track->indexScenesNow;
        if (theme == met.back() || std::find(normal.begin(), normal.end(), theme) == normal.end()) continue;
        char line[48];
        std::snprintf(line, sizeof line, " %d at %.0f s;", theme, t);
        changes += line;
        met.push_back(theme);
    }
    pilot.Observe();
    std::sort(met.begin(), met.end());
    met.erase(std::unique(met.begin(), met.end()), met.end());
    EXPECT_GE(met.size(), 2u) << "themes met:" << changes << " (the run lasted " << t << " s, " << continues
                              << " continues)"
                              << " " << pilot.report().ToJson().Dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ThemeChange, ::testing::Range(1, 11));

}  // namespace
}  // namespace Korvane::Dashvale
