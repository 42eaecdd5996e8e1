/*
 * Builds the runner's clip library by passing one ClipSet, opened on the hero catalog with the
 * caller's speeds and reach, through the six clip groups in turn, then handing over what it has
 * gathered.
 */
#include "content/models/HeroClipLibrary.h"

#include "content/models/HeroAirClips.h"
#include "content/models/HeroCrashClips.h"
#include "content/models/HeroMenuClips.h"
#include "content/models/HeroMoveClips.h"
#include "content/models/HeroRollClips.h"
#include "content/models/HeroRunClips.h"

namespace Korvane::Dashvale {

ClipLibrary HeroClipLibrary::Build(const ClipSpeeds& speeds, const BodyReach& reach) {
    ClipSet set(ClipCatalog::Hero(), speeds, reach);
    HeroRunClips::AddTo(set);
    HeroMoveClips::AddTo(set);
    HeroAirClips::AddTo(set);
    HeroRollClips::AddTo(set);
    HeroCrashClips::AddTo(set);
    HeroMenuClips::AddTo(set);
    return set.Take();
}

}  // namespace Korvane::Dashvale
