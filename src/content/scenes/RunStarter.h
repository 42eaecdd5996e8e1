#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// Starts runs until the main page does: when the scene opens it resets the run state and lays
// the track from the saved resume point; "Tap to play" (or Return) puts the flow in `start`,
// and when the hero's start clip has played the run begins (`play`) and the track moves.
class RunStarter : public engine::Component {
  public:
    // The start animation's length when the hero has no start clip.
    static constexpr float kStartSeconds = 1.5f;

    RunStarter();
    RunStarter(const RunStarter&) = default;

    engine::Ref<engine::Component> hero;
    engine::Ref<engine::Component> track;

    void ResetRun();
    void BeginPlay();

    void Start() override;
    void Update() override;

  private:
    bool starting_ = false;
};

}  // namespace Korvane::Dashvale
