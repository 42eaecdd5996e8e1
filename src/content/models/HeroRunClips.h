#pragma once
#include "content/models/ClipSet.h"

namespace Korvane::Dashvale {

// The runner's looping clips, one per run family: on foot, on the hoverboard, with the
// jetpack, on the hoverbike, on the trampoline flight and on the bonus road, each also with the
// magnet held out where the family has a magnet variant.
class HeroRunClips {
  public:
    static void AddTo(ClipSet& set);
};

}  // namespace Korvane::Dashvale
