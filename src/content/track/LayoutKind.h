#pragma once
#include <optional>
#include <string_view>

#include "game/TypeItems.h"

namespace Korvane::Dashvale {

// What a layout entry of a segment is. The prefab builders make the scene objects; the route
// search reads the same sizes, so that what is proven fair is what is built.
enum class LayoutKind : int {
    trainStanding,
    trainMoving,
    lowBarrier,
    highBarrier,
    ramp,
    sideWall,
    tunnel,
    sceneGate,
    bonusEntry,
    trampoline,
    pickup,
    collapsingRoad,
};

inline constexpr int kLayoutKindCount = 12;

// Where an entry stands across the track.
enum class LaneRule {
    one,       // a single lane
    span,      // one lane or a run of neighbouring lanes ([-1, 0], [-1, 1], ...)
    side,      // beside the outer lane: -1 is the left edge of the track, 1 the right
    allLanes,  // the whole width; the entry takes no lane
};

struct LayoutKindInfo {
    std::string_view name;
    LaneRule lanes;
    float defaultLength;  // along the track; 0: the entry must give its length
    float defaultHeight;  // obstacles: top; tunnel: clear height under the roof; gate: arch height
    float halfWidth;      // sideways, from the centre of the first and last lane of the entry
    bool solid;           // the hero can run into it
    bool walkableTop;     // the hero can stand and run on its top
    // The pick-up it carries, if the kind fixes one. A tunnel carries two, built at its ends:
    // startTunner at the entry, endTunner at the exit.
    std::optional<TypeItems> item;
};

const LayoutKindInfo& InfoOf(LayoutKind kind);
std::optional<LayoutKind> LayoutKindFromName(std::string_view name);

// Fixed sizes shared by builders and the route search.
struct LayoutSizes {
    static constexpr float highBarrierGap = 1.1f;  // free height under a high barrier
    static constexpr float postHalfWidth = 0.1f;   // the posts of a high barrier, at its outer edges
    static constexpr float tunnelRoof = 1.0f;      // thickness of a tunnel's roof
    static constexpr float trackHalfWidth = 7.5f;  // from the track's centre to its outer edge
    static constexpr float sideWallThickness = 0.5f;
};

}  // namespace Korvane::Dashvale
