/*
 * Moves the shared Modules::speedGame by one step, or answers false after cutting it back to the
 * cap.
 */
#include "game/SpeedGrowth.h"

#include "meta/Modules.h"

namespace Korvane::Dashvale {

bool SpeedGrowth::Step(float stepSpeedMove) {
    if (Modules::statusGame != StatusGame::play) return true;
    if (Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        return false;
    }
    Modules::speedGame += stepSpeedMove;
    return true;
}

}  // namespace Korvane::Dashvale
