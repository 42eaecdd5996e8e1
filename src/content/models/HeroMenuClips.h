#pragma once
#include "content/models/ClipSet.h"

namespace Korvane::Dashvale {

// The runner off the track: idling on the pages, showing off on its hoverboard on the main
// page, the startled "oh no" that turns into the first strides of a run, and the results-page
// moods (dazed after a run, cheering, moping).
class HeroMenuClips {
  public:
    static void AddTo(ClipSet& set);
};

}  // namespace Korvane::Dashvale
