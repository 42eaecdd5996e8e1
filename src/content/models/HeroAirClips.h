#pragma once
#include "content/models/ClipSet.h"

namespace Korvane::Dashvale {

// The runner in the air: two jumps of every jump list (on foot or board, with or without the
// magnet, normal or super-sneaker high), the falls of every family, and the balloon flight.
// Jumps and falls end on a landing-ready pose the game holds until the feet touch down.
class HeroAirClips {
  public:
    static void AddTo(ClipSet& set);
};

}  // namespace Korvane::Dashvale
