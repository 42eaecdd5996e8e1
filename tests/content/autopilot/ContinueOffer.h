#pragma once
#include "game/RebornFlow.h"
#include "meta/Modules.h"
#include "meta/StatusGame.h"

namespace Korvane::Dashvale {

// A long autopilot run that crashes past its boards takes the continue offer, as a player
// keeping a long run would: by video while the offer allows, then by keys. False when the run is
// not over or no continue is left.
inline bool TakeContinue() {
    if (Modules::statusGame != StatusGame::over) return false;
    if (RebornFlow::RewardReborn()) return true;
    Modules::totalKey = 1000;
    return RebornFlow::HandleReborn();
}

}  // namespace Korvane::Dashvale
