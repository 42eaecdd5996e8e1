/*
 * Makes the obstacle's own object its parentBarrier when none was set.
 */
#include "game/BarrierInformation.h"

namespace Korvane::Dashvale {

void BarrierInformation::Awake() {
    if (!parentBarrier) parentBarrier = gameObject();
}

}  // namespace Korvane::Dashvale
