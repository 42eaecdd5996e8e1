#pragma once

namespace Korvane::Dashvale {

// The part of the run's follow camera the hero drives: how tightly it follows. The camera
// controller implements it; the hero reaches it through HeroController::cameraController and
// turns the camera's transform itself for the pitch drop of a rising flight.
class HeroCamera {
  public:
    // Back to the camera's normal smoothing time.
    virtual void ResetTimeFollow() = 0;
    virtual void SetTimeFollow(float seconds) = 0;

  protected:
    ~HeroCamera() = default;
};

}  // namespace Korvane::Dashvale
