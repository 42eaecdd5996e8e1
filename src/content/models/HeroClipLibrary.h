#pragma once
#include "content/models/ClipSet.h"
#include "content/models/ClipTiming.h"
#include "content/models/Skeleton.h"

namespace Korvane::Dashvale {

// Every clip the runner plays, written for a character's animation speeds and for how far its
// dress reaches (CharacterMeshes::ReachOf). The cast shares one rig, so one library serves
// every body of the same reach; copies of a character share its library.
class HeroClipLibrary {
  public:
    static ClipLibrary Build(const ClipSpeeds& speeds = {}, const BodyReach& reach = {});
};

}  // namespace Korvane::Dashvale
