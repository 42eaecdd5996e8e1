/*
 * Turns segment layouts into one list of boxes in course coordinates. The running length is the
 * cursor: a run-up or a segment is placed at the current end and pushes it further. AddSegment
 * records where each solid came from and AddObject works out its box, starting from a shape common
 * to the kinds and then adjusting it. Describe follows the recorded indexes back to the layout
 * object, so the segments, held by pointer, must outlive their use here.
 */
#include "content/track/Course.h"

#include <sstream>

#include "engine/core/Time.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

// With a physics step of 0.02 s and numEditSpeed 10 the ratio is 1 / 0.2 = 5, so a train with
// speedMove 0.1 shifts 0.5 for each unit of track run.
Course::Course(const TrackTuning& tuning)
    : _spacing(tuning.hero.moveLeftRight),
      // A train moves speedMove × speedGame per physics step; the track numEditSpeed × speedGame
      // per second. Their ratio holds at every speed, so a train meets the hero at the same place.
      _zPerRun(1.0f / (engine::Time::fixedDeltaTime * tuning.world.numEditSpeed)) {}

// Only the end moves; after a run-up of 20, a segment 30 long starts at 20 and the course ends at
// 50.
void Course::AddRunUp(float length) {
    _length += length;
}

void Course::AddSegment(const TrackSegment& segment, const std::vector<const LayoutObject*>& shown) {
    const float start = _length;
    const int index = static_cast<int>(_segments.size());
    _segments.push_back(&segment);
    _starts.push_back(start);
    _length += segment.lengthTerrain;
    for (const LayoutObject* o : shown) {
        if (!InfoOf(o->kind).solid) continue;
        CourseSolid s;
        s.segment = index;
        // An object's index comes from its address, so the pointers in `shown` must point into
        // this segment's own two lists, not at copies. Whatever lies outside the insteads is taken
        // to be in displays.
        s.instead = o >= segment.insteads.data() && o < segment.insteads.data() + segment.insteads.size();
        s.object = static_cast<int>(s.instead ? o - segment.insteads.data() : o - segment.displays.data());
        AddObject(*o, start, s);
    }
}

void Course::AddObject(const LayoutObject& o, float start, CourseSolid s) {
    const LayoutKindInfo& info = InfoOf(o.kind);
    // Lanes 0 to 1 at spacing 3 with a half width of 1 span x from -1 to 4.
    s.x0 = static_cast<float>(o.laneFrom) * _spacing - info.halfWidth;
    s.x1 = static_cast<float>(o.laneTo) * _spacing + info.halfWidth;
    s.z0 = start + o.z;
    s.z1 = start + o.zEnd();
    s.topNear = s.topFar = o.height;
    s.walkable = info.walkableTop;
    switch (o.kind) {
        case LayoutKind::ramp:
            s.topNear = 0.0f;
            break;
        case LayoutKind::trainMoving:
            s.zPerRun = o.speedMove * _zPerRun;
            // Uses the course position set above, so the start point is already offset by the
            // segment's start.
            s.startRun = s.z0 - Modules::rangeRunObj;
            break;
        case LayoutKind::tunnel:
            s.x0 = -LayoutSizes::trackHalfWidth;
            s.x1 = LayoutSizes::trackHalfWidth;
            // Only the roof is solid: the box begins at the tunnel's height, leaving the space
            // under it open.
            s.bottom = o.height;
            s.topNear = s.topFar = o.height + LayoutSizes::tunnelRoof;
            break;
        case LayoutKind::sideWall:
            s.x0 = o.laneFrom < 0 ? -LayoutSizes::trackHalfWidth - LayoutSizes::sideWallThickness
                                  : LayoutSizes::trackHalfWidth;
            s.x1 = s.x0 + LayoutSizes::sideWallThickness;
            break;
        case LayoutKind::highBarrier: {
            // The bar, and a post at each outer edge down to the ground.
            CourseSolid post = s;
            post.x1 = post.x0 + 2.0f * LayoutSizes::postHalfWidth;
            // The posts are copied and stored before the bar's bottom is raised to the gap, so
            // they keep reaching the ground. One barrier thus yields three solids with the same
            // origin.
            _solids.push_back(post);
            post.x1 = s.x1;
            post.x0 = s.x1 - 2.0f * LayoutSizes::postHalfWidth;
            _solids.push_back(post);
            s.bottom = o.gap;
            break;
        }
        default:
            break;
    }
    _solids.push_back(s);
}

// The indexes are used unchecked, so the solid must come from AddSegment on this course, with no
// Clear since. The z printed is the object's own within its segment, not the course z.
std::string Course::Describe(const CourseSolid& solid) const {
    const TrackSegment& segment = *_segments[static_cast<size_t>(solid.segment)];
    const auto& list = solid.instead ? segment.insteads : segment.displays;
    const LayoutObject& o = list[static_cast<size_t>(solid.object)];
    std::ostringstream out;
    out << segment.codeTerrain << " " << InfoOf(o.kind).name << " ("
        << (solid.instead ? "insteads[" : "displays[") << solid.object << "]) at z " << o.z;
    return out.str();
}

}  // namespace Korvane::Dashvale
