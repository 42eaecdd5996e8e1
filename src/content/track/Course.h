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

    float length() const { return length_; }
    // Where segment i starts.
    float SegmentStart(int i) const { return starts_[static_cast<size_t>(i)]; }
    int segmentCount() const { return static_cast<int>(segments_.size()); }
    const std::vector<CourseSolid>& solids() const { return solids_; }
    float laneSpacing() const { return spacing_; }
    // A moving train's z change per unit of track run, per unit of its speedMove.
    float zPerRun() const { return zPerRun_; }

    // What a live track shows, read from its colliders rather than from layout data. Both count
    // only within the course's length (AddRunUp makes the room).
    void AddSolid(const CourseSolid& solid) { solids_.push_back(solid); }
    void AddReward(const CourseReward& reward) { rewards_.push_back(reward); }
    const std::vector<CourseReward>& rewards() const { return rewards_; }
    // Empties the course for reuse, keeping its storage.
    void Clear() {
        length_ = 0.0f;
        solids_.clear();
        rewards_.clear();
        segments_.clear();
        starts_.clear();
    }

    // "S07 lowBarrier (displays[2]) at z 20", for messages.
    std::string Describe(const CourseSolid& solid) const;

  private:
    // The solids one object makes, `s` carrying where it came from.
    void AddObject(const LayoutObject& o, float start, CourseSolid s);

    float spacing_;
    float zPerRun_;  // moving trains: z change per unit of track run, per unit of speedMove
    float length_ = 0.0f;
    std::vector<CourseSolid> solids_;
    std::vector<CourseReward> rewards_;
    std::vector<const TrackSegment*> segments_;
    std::vector<float> starts_;
};

}  // namespace Korvane::Dashvale
