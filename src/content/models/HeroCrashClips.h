#pragma once
#include "content/models/ClipSet.h"

namespace Korvane::Dashvale {

// The four ways a run ends: knocked down by a head-on hit, tripped flat on the face, flung
// back at the camera, and caught by the chaser. Each lasts about a second and ends on a pose
// that stays while the continue offer is shown.
class HeroCrashClips {
  public:
    static void AddTo(ClipSet& set);
};

}  // namespace Korvane::Dashvale
