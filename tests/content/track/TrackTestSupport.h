/*
 * Track tests use these helpers to write files for the loader, or to build layout objects and
 * segments directly in memory without any JSON.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/track/LayoutKind.h"
#include "content/track/LayoutObject.h"
#include "content/track/TrackSegment.h"
#include "support/TempDir.h"

namespace tracktest {

// A temporary folder that the tests write track files into.
class TempFolder : public testsupport::TempDir {
  public:
    void Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = std::filesystem::path(path()) / name;
        // An output stream does not create folders, so a name such as "themes/t.json" needs its
        // parent made first.
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text can be read as
        // soon as the call returns.
        std::ofstream(file) << text;
    }
};

// An object with its kind's sizes, as the reader would give it.
inline Korvane::Dashvale::LayoutObject Make(Korvane::Dashvale::LayoutKind kind, int laneFrom, int laneTo,
                                            float z, float length = 0.0f) {
    using namespace Korvane::Dashvale;
    const LayoutKindInfo& info = InfoOf(kind);
    LayoutObject o;
    o.kind = kind;
    o.laneFrom = laneFrom;
    o.laneTo = laneTo;
    o.z = z;
    // A length of 0 or less asks for the kind's default.
    o.length = length > 0.0f ? length : info.defaultLength;
    o.height = info.defaultHeight;
    o.gap = kind == LayoutKind::highBarrier ? LayoutSizes::highBarrierGap : 0.0f;
    // For kinds that cover every lane, the caller's lanes are replaced by -1..1.
    if (info.lanes == LaneRule::allLanes) {
        o.laneFrom = -1;
        o.laneTo = 1;
    }
    return o;
}

inline Korvane::Dashvale::TrackSegment Segment(const std::string& code, float length) {
    Korvane::Dashvale::TrackSegment s;
    s.codeTerrain = code;
    s.lengthTerrain = length;
    return s;
}

}  // namespace tracktest
