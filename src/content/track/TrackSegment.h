#pragma once
#include <string>
#include <vector>

#include "content/track/CoinGroup.h"
#include "content/track/LayoutObject.h"

namespace Korvane::Dashvale {

// One segment template: what its TerrainInformation holds and what its prefab is built from.
// `displays` are the children of containDisplays, `insteads` of containInsteads (shown only
// when a display gives way to them); likewise for the coin groups.
struct TrackSegment {
    std::string codeTerrain;
    float lengthTerrain = 0.0f;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;      // the replacement chance at the start speed
    int percentRanTop = -1;  // at the top speed (-1: percentRan); in between it moves with the speed
    bool supportMenu = true;
    std::vector<LayoutObject> displays;
    std::vector<LayoutObject> insteads;
    std::vector<CoinGroup> coinDisplays;
    std::vector<CoinGroup> coinInsteads;
    std::string file;  // where it was read, for messages
};

}  // namespace Korvane::Dashvale
