#pragma once
#include "content/models/ClipSet.h"

namespace Korvane::Dashvale {

// The runner's rolls under high barriers: a forward roll and a feet-first slide on foot, a duck
// and a grabbed tuck on the hoverboard, each with and without the magnet. Every one stays under
// half the standing height for most of its time, as the halved collider does.
class HeroRollClips {
  public:
    static void AddTo(ClipSet& set);
};

}  // namespace Korvane::Dashvale
