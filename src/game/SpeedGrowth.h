#pragma once

namespace Korvane::Dashvale {

// The world speed's growth during a run, one step at a time. The track controller's
// UpdateSpeedMap calls Step every timeChangeSpeed seconds and schedules the next call while it
// answers true.
class SpeedGrowth {
  public:
    static constexpr float kStepSpeedMove = 0.001f;

    // Outside play nothing grows but the schedule goes on. In play, a speed already above the
    // cap is put back on it and the growth ends; otherwise it grows by one step. The sum is kept
    // in 32-bit floats, so from 0.78 it passes the cap of 1.5 only after 720 steps (1.50002).
    static bool Step(float stepSpeedMove = kStepSpeedMove);
};

}  // namespace Korvane::Dashvale
