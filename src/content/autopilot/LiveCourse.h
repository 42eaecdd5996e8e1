#pragma once
#include <array>
#include <vector>

#include "content/track/Course.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TypeItems.h"

namespace Korvane::Dashvale {

class BarrierInformation;
class ItemInformation;
class TerrainController;

// The stretch of live track just behind and ahead of the hero as a route-search course: the
// colliders of the obstacles now shown (trains, barriers, ramps, tunnel roofs, walls) as
// solids, and the coins and pick-ups still there as rewards. The hero stands at course z
// `heroZ()`; course z = world z + that. It also notices pick-ups that vanish at the hero,
// which is what taking one looks like from outside.
class LiveCourse {
  public:
    // Behind the hero: what stands beside it still blocks a lane change.
    static constexpr float kBehind = 8.0f;

    explicit LiveCourse(const TrackTuning& tuning);

    // Reads the shown segments out to `ahead` units in front of the hero.
    void Read(const TerrainController& track, float ahead);
    const Course& course() const { return course_; }
    float heroZ() const { return kBehind; }

    // The top the hero's feet at x, y stand on or have just sunk into: the highest walkable top
    // under the body that is at most `sink` above the feet (the street is 0).
    float GroundUnder(float x, float y, float halfWidth, float sink) const;

    // Leaves out the solids the hero's body (feet at x, y, height tall) is already inside: the
    // live hero stands or falls where the search's rules would not put it (a teleport by the
    // physics, a flight's end), and a search starting inside a solid finds no way at all.
    // Returns how many were left out.
    int DropTouching(float x, float y, float height, float halfWidth, float halfDepth);

    // Pick-ups (not coins) that were close in front of the hero at the last call and are gone
    // now, by kind. Call once a frame.
    void WatchTaken(std::array<int, kTypeItemsCount>& takenByKind);

    // Forgets the pick-ups it watches (a new game's objects are others).
    void Forget() { watched_.clear(); }

    // What steering towards a pick-up kind is worth, a coin being 1.
    static int Worth(TypeItems kind);

  private:
    struct Watched {
        engine::Ref<engine::GameObject> object;
        TypeItems kind = TypeItems::coin;
        float z = 0.0f;
    };

    void AddBarrier(const BarrierInformation& barrier);
    void AddItem(const ItemInformation& item);
    bool Shown(const ItemInformation& item) const;

    Course course_;
    std::vector<CourseSolid> keptSolids_;
    std::vector<CourseReward> keptRewards_;
    float ahead_ = 0.0f;
    std::vector<BarrierInformation*> barriers_;
    std::vector<ItemInformation*> items_;
    std::vector<Watched> watched_;
};

}  // namespace Korvane::Dashvale
