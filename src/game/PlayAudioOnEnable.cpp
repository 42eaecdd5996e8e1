/*
 * Each activation plays the shared bonus-text clip; an unset clip is skipped.
 */
#include "game/PlayAudioOnEnable.h"

#include "meta/Modules.h"

namespace Korvane::Dashvale {

void PlayAudioOnEnable::OnEnable() {
    if (Modules::audioBonusText) Modules::PlayAudioClipFree(Modules::audioBonusText, false);
}

}  // namespace Korvane::Dashvale
