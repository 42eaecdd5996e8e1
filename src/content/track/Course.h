#pragma once
#include <string>
#include <vector>

#include "content/track/CourseReward.h"
#include "content/track/CourseSolid.h"
#include "content/track/LayoutObject.h"
#include "content/track/TrackSegment.h"
#include "content/track/TrackTuning.h"

namespace Korvane::Dashvale {

// A stretch of track laid out as the hero meets it: an empty run-up, then segments one behind
// the other, each with the obstacles one arrangement of it shows. The street is level ground
// everywhere; what stands on it is a list of solids.
class Course {
  public:
    explicit Course(const TrackTuning& tuning);

    void AddRunUp(float length);
    // `shown`: the segment's objects that appear (displays and insteads alike); the non-solid
    // ones are skipped.
    void AddSegment(const TrackSegment& segment, const std::vector<const LayoutObject*>& shown);

    float length() const { return _length; }
    // Where segment i starts.
    float SegmentStart(int i) const { return _starts[static_cast<size_t>(i)]; }
    int segmentCount() const { return static_cast<int>(_segments.size()); }
    const std::vector<CourseSolid>& solids() const { return _solids; }
    float laneSpacing() const { return _spacing; }
    // A moving train's z change per unit of track run, per unit of its speedMove.
    float zPerRun() const { return _zPerRun; }

    // What a live track shows, read from its colliders rather than from layout data. Both count
    // only within the course's length (AddRunUp makes the room).
    void AddSolid(const CourseSolid& solid) { _solids.push_back(solid); }
    void AddReward(const CourseReward& reward) { _rewards.push_back(reward); }
    const std::vector<CourseReward>& rewards() const { return _rewards; }
    // Empties the course for reuse, keeping its storage.
    void Clear() {
        _length = 0.0f;
        _solids.clear();
        _rewards.clear();
        _segments.clear();
        _starts.clear();
    }

    // "S07 lowBarrier (displays[2]) at z 20", for messages.
    std::string Describe(const CourseSolid& solid) const;

  private:
    // The solids one object makes, `s` carrying where it came from.
    void AddObject(const LayoutObject& o, float start, CourseSolid s);

    float _spacing;
    float _zPerRun;  // moving trains: z change per unit of track run, per unit of speedMove
    float _length = 0.0f;
    std::vector<CourseSolid> _solids;
    std::vector<CourseReward> _rewards;
    std::vector<const TrackSegment*> _segments;
    std::vector<float> _starts;
};

}  // namespace Korvane::Dashvale
