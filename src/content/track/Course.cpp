/*
 * Turns segment layouts into one list of boxes in course coordinates. Each segment is placed at
 * the current length, which then grows by the segment's own, so the order of calls fixes the
 * positions. AddObject shapes the boxes by kind, and each box keeps the indices by which Describe
 * finds its layout object again.
 */
#include "content/track/Course.h"

#include <sstream>

#include "engine/core/Time.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

// With a step of 0.02 s and numEditSpeed 10 the factor is 5, so a speedMove of 0.1 shifts a train
// 0.5 per unit run.
Course::Course(const TrackTuning& tuning)
    : spacing_(tuning.hero.moveLeftRight),
      // A train moves speedMove × speedGame per physics step; the track numEditSpeed × speedGame
      // per second. Their ratio holds at every speed, so a train meets the hero at the same place.
      zPerRun_(1.0f / (engine::Time::fixedDeltaTime * tuning.world.numEditSpeed)) {}

void Course::AddRunUp(float length) {
    length_ += length;
}

// The segment is kept by address and must outlive its use here. Entries of `shown` must point into
// its displays or insteads, since their indices come from pointer subtraction.
void Course::AddSegment(const TrackSegment& segment, const std::vector<const LayoutObject*>& shown) {
    const float start = length_;
    const int index = static_cast<int>(segments_.size());
    segments_.push_back(&segment);
    starts_.push_back(start);
    length_ += segment.lengthTerrain;
    for (const LayoutObject* o : shown) {
        if (!InfoOf(o->kind).solid) continue;
        CourseSolid s;
        s.segment = index;
        s.instead = o >= segment.insteads.data() && o < segment.insteads.data() + segment.insteads.size();
        s.object = static_cast<int>(s.instead ? o - segment.insteads.data() : o - segment.displays.data());
        AddObject(*o, start, s);
    }
}

void Course::AddObject(const LayoutObject& o, float start, CourseSolid s) {
    const LayoutKindInfo& info = InfoOf(o.kind);
    // Lanes -1 to 0 with spacing 3 and half-width 1 cover x from -4 to 1.
    s.x0 = static_cast<float>(o.laneFrom) * spacing_ - info.halfWidth;
    s.x1 = static_cast<float>(o.laneTo) * spacing_ + info.halfWidth;
    s.z0 = start + o.z;
    s.z1 = start + o.zEnd();
    s.topNear = s.topFar = o.height;
    s.walkable = info.walkableTop;
    switch (o.kind) {
        case LayoutKind::ramp:
            s.topNear = 0.0f;
            break;
        case LayoutKind::trainMoving:
            s.zPerRun = o.speedMove * zPerRun_;
            // The train waits until the hero is this range short of its resting near end.
            s.startRun = s.z0 - Modules::rangeRunObj;
            break;
        case LayoutKind::tunnel:
            s.x0 = -LayoutSizes::trackHalfWidth;
            s.x1 = LayoutSizes::trackHalfWidth;
            // Only the roof is solid; the space below the object's height stays open.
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
            // Both posts are stored before `s.bottom` is raised to the gap, so they still reach
            // the ground. One barrier thus yields three solids with the same object index.
            post.x1 = post.x0 + 2.0f * LayoutSizes::postHalfWidth;
            solids_.push_back(post);
            post.x1 = s.x1;
            post.x0 = s.x1 - 2.0f * LayoutSizes::postHalfWidth;
            solids_.push_back(post);
            s.bottom = o.gap;
            break;
        }
        default:
            break;
    }
    solids_.push_back(s);
}

// Meant for solids made by AddSegment, as the indices are used unchecked. The z printed is
// measured from the segment's start, not the course's.
std::string Course::Describe(const CourseSolid& solid) const {
    const TrackSegment& segment = *segments_[static_cast<size_t>(solid.segment)];
    const auto& list = solid.instead ? segment.insteads : segment.displays;
    const LayoutObject& o = list[static_cast<size_t>(solid.object)];
    std::ostringstream out;
    out << segment.codeTerrain << " " << InfoOf(o.kind).name << " ("
        << (solid.instead ? "insteads[" : "displays[") << solid.object << "]) at z " << o.z;
    return out.str();
}

}  // namespace Korvane::Dashvale
