#pragma once
#include "content/models/ClipSet.h"

namespace Korvane::Dashvale {

// The chaser's clips: a heavy run with the torch held out, its jump and fall, the stunned
// stagger when the runner crashes, the lunge that catches the runner, and its patrol idle on
// the main page. The chaser plays its clips at factor 1 (plus the shared run-speed rule).
class ChaserClipLibrary {
  public:
    static ClipLibrary Build(float moreSpeedAni = 0.0f, float maxSpeedAni = 1.75f,
                             const BodyReach& reach = {});
};

}  // namespace Korvane::Dashvale
