#pragma once

namespace Korvane::Dashvale {

// How a contact with an obstacle counts.
enum class TypeBarrier : int {
    normal = 0,
    alwaysFall = 1,  // every contact counts as head-on
    neverFall = 2,   // a contact with its top never counts as head-on
    slowSpeed = 3,   // every contact only slows the hero
};

}  // namespace Korvane::Dashvale
