#pragma once
#include <span>
#include <vector>

#include "content/models/ClipCatalog.h"
#include "content/models/ClipTiming.h"
#include "content/models/PoseClipWriter.h"
#include "content/models/Skeleton.h"
#include "engine/anim/AnimationClip.h"

namespace Korvane::Dashvale {

using ClipLibrary = std::vector<engine::AnimationClipPtr>;

// Collects the clips of one library, writing each at the speed its catalog field is played with
// and kept above the ground for a body dressed as `reach` says.
class ClipSet {
  public:
    ClipSet(std::span<const ClipField> catalog, const ClipSpeeds& speeds, const BodyReach& reach = {});

    // The clip lasts `seconds` on screen. A name no field serves is refused with a log line.
    void Add(const PoseClipWriter& writer, float seconds);
    ClipLibrary Take() { return std::move(clips_); }

  private:
    std::span<const ClipField> catalog_;
    ClipSpeeds speeds_;
    BodyReach reach_;
    ClipLibrary clips_;
};

}  // namespace Korvane::Dashvale
