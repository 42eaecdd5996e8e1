#pragma once
#include <string>

#include "content/track/LayoutKind.h"
#include "game/TypeItems.h"

namespace Korvane::Dashvale {

// One obstacle, structure or pick-up of a segment, as the layout file gives it. Distances are
// world units; z runs from the segment's near edge (where the hero enters) to its far edge.
struct LayoutObject {
    LayoutKind kind = LayoutKind::pickup;
    std::string id;  // empty unless the file names it
    int laneFrom = 0;
    int laneTo = 0;  // equal to laneFrom unless the entry spans lanes
    float z = 0.0f;  // near end
    float length = 0.0f;
    float height = 0.0f;  // obstacles: top; tunnel: clear height; gate: arch height
    float gap = 0.0f;     // high barrier: free height under it
    float y = 0.0f;       // pick-ups: the level they stand on (a train roof is 6.5)
    float speedMove =
        0.0f;  // moving train: units per physics step and unit of speedGame; < 0 towards the hero
    bool supportSkis = false;          // side wall: the hoverboard can ride it
    TypeItems item = TypeItems::coin;  // pick-ups, gates, bonus entries and trampolines
    int percentShow = 100;
    int other = -1;  // index into the segment's insteads: shown when this one gives way

    float zEnd() const { return z + length; }
    // The segment's object centre, from the segment's centre, as the scene places it.
    float LocalCentreZ(float lengthTerrain) const { return z + length * 0.5f - lengthTerrain * 0.5f; }
};

}  // namespace Korvane::Dashvale
