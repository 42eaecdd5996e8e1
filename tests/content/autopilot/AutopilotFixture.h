#pragma once
#include <cstdint>

#include "content/autopilot/Autopilot.h"
#include "content/scenes/GameFixture.h"
#include "meta/Modules.h"
#include "meta/StatusGame.h"

namespace Korvane::Dashvale {

// The real game on a fixed seed, a run started from the menu, and the autopilot driving it.
class AutopilotFixture : public scenetest::GameFixture {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.seed = seed;  // the same draws of alternatives and obstacles every time
        return options;
    }
    // From the menu (the guide and the first-run bonus already seen) into a running run.
    void StartRun() {
        Modules::gameGuide = "NO";
        Modules::bonusFirst = 1;
        PressKey(engine::KeyCode::Return);
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) Step();
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
    }
    // Game time the autopilot kept the run going for, up to `seconds`: while the run is played
    // (or, with `flightsToo`, also flown or on the bonus road).
    float Drive(Autopilot& pilot, float seconds, bool flightsToo = false) {
        float t = 0.0f;
        for (; t < seconds && (flightsToo ? Autopilot::RunOn() : Modules::statusGame == StatusGame::play);
             t += kDt) {
            pilot.BeforeFrame(kDt);
            Step();
        }
        pilot.Observe();
        return t;
    }

    uint32_t seed = 20261223;
};

}  // namespace Korvane::Dashvale
