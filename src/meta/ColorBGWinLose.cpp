/*
 * Picks the win or the lose colour for both effect materials, skipping an unassigned one.
 */
#include "meta/ColorBGWinLose.h"

namespace Korvane::Dashvale {

void ColorBGWinLose::SetColor(bool winStatus) {
    if (matBackground) matBackground->color = winStatus ? winBackground : loseBackground;
    if (matGlow) matGlow->color = winStatus ? winGlow : loseGlow;
}

}  // namespace Korvane::Dashvale
