#pragma once
#include <algorithm>

namespace Korvane::Dashvale {

// A box the hero can run into, in course coordinates (z along the track from the course's
// start). A ramp's top rises from its near end to its far end; a moving train slides along z
// once the hero has come within range of it.
struct CourseSolid {
    float x0 = 0.0f, x1 = 0.0f;
    float z0 = 0.0f, z1 = 0.0f;  // at rest
    float bottom = 0.0f;
    float topNear = 0.0f, topFar = 0.0f;
    bool walkable = false;
    float zPerRun = 0.0f;   // moving: z change per unit of track the hero runs, once started
    float startRun = 0.0f;  // the hero's z at which it starts to move
    int segment = 0;        // index of the course's segment, and of the object in its layout
    int object = 0;
    bool instead = false;  // the object is one of the segment's insteads

    float Shift(float heroZ) const { return zPerRun * std::max(0.0f, heroZ - startRun); }
    // The top at course z (a ramp's slope; flat otherwise), z clamped to the solid.
    float TopAt(float z, float heroZ) const {
        const float lo = z0 + Shift(heroZ), hi = z1 + Shift(heroZ);
        if (topNear == topFar || hi <= lo) return topFar;
        const float u = std::clamp((z - lo) / (hi - lo), 0.0f, 1.0f);
        return topNear + (topFar - topNear) * u;
    }
};

}  // namespace Korvane::Dashvale
