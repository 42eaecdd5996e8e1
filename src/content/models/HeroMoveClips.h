#pragma once
#include "content/models/ClipSet.h"

namespace Korvane::Dashvale {

// The runner's sideways clips: the lean into a lane change for every family, the hoverboard's
// wall rides, the look back over a shoulder after a side bump, and calling the hoverboard.
// Each starts and ends on the first frame of its family's run loop, which the game plays next.
class HeroMoveClips {
  public:
    static void AddTo(ClipSet& set);
};

}  // namespace Korvane::Dashvale
