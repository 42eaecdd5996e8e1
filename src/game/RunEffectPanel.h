#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// The transition panel between scenes: it uncovers a scene that starts (startOpen) and then
// removes itself, or covers the one that ends (CallClose). The animation lives in the animator
// of its object.
class RunEffectPanel : public engine::Component {
  public:
    RunEffectPanel();
    RunEffectPanel(const RunEffectPanel&) = default;

    bool startOpen = false;
    // Seconds after which an opening panel destroys its own object.
    float timeRun = 1.0f;

    void Awake() override;
    void CallClose();

  private:
    void SetTrigger(const char* trigger);
};

}  // namespace Korvane::Dashvale
