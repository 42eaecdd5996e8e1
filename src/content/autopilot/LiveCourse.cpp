/*
 * Turns the live track around the hero into a course for the route search. Read clears the course,
 * picks the segments near the hero and converts their box colliders into solids and rewards,
 * taking the hero to be at world z 0. GroundUnder and DropTouching work on the course last read,
 * so Read must come first. The watch list is separate: AddItem fills it during Read, it survives
 * the next Read, and WatchTaken updates and empties it.
 */
#include "content/autopilot/LiveCourse.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/BarrierController.h"
#include "game/BarrierInformation.h"
#include "game/ItemInformation.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// A pick-up this close in front of the hero that vanishes was taken by it.
constexpr float kTakenNear = -1.5f;
constexpr float kTakenFar = 5.0f;
// Ramps are climbed as the track's route search climbs them: the hero controller keeps the
// feet on a ramp the track moves up under it. With false they are steered round like a wall
// (and the roofs only they lead to are out of reach).
constexpr bool kClimbRamps = true;

bool IsRamp(const engine::Transform& t) {
    // The y part of a unit forward vector is the sine of its pitch, so 0.05 is a tilt of about 3
    // degrees, up or down.
    const glm::vec3 forward = t.forward();
    return std::abs(forward.y) > 0.05f;
}

}  // namespace

LiveCourse::LiveCourse(const TrackTuning& tuning) : course_(tuning) {
    barriers_.reserve(256);
    keptSolids_.reserve(256);
    keptRewards_.reserve(1024);
    items_.reserve(1024);
    // This also sets the watch list's limit: AddItem adds nothing once the size reaches the
    // capacity.
    watched_.reserve(32);
}

int LiveCourse::Worth(TypeItems kind) {
    // A worth of 0 makes AddItem skip the item altogether, so a new kind that is no power-up needs
    // a case here to be steered for.
    switch (kind) {
        case TypeItems::coin:
            return 1;
        case TypeItems::key:
        case TypeItems::mysteryBox:
            return 25;
        case TypeItems::hoverboard:
        case TypeItems::scoreBooster:
        case TypeItems::headStart:
            return 20;
        case TypeItems::missions:
        case TypeItems::challenge:
            return 10;
        default:
            return IsPowerUp(kind) ? 40 : 0;
    }
}

void LiveCourse::Read(const TerrainController& track, float ahead) {
    course_.Clear();
    ahead_ = ahead;
    course_.AddRunUp(kBehind + ahead);
    barriers_.clear();
    items_.clear();
    for (const auto& segment : track.listShowTerrain) {
        const engine::GameObject* root = segment.get();
        if (!root || !root->activeInHierarchy()) continue;
        // With `ahead` at 100, roots from z -48 to 140 pass. The margin of 40 lets in segments
        // whose root is outside the window but whose contents may not be; barriers and items are
        // then tested one by one.
        const float z = root->transform()->position().z;
        // Segments are at most 60 long: one wholly outside the window adds nothing.
        if (z + 40.0f < -kBehind || z - 40.0f > ahead) continue;
        root->GetComponentsInChildren<BarrierInformation>(barriers_);
        root->GetComponentsInChildren<ItemInformation>(items_);
    }
    for (const BarrierInformation* barrier : barriers_) AddBarrier(*barrier);
    for (const ItemInformation* item : items_) AddItem(*item);
}

void LiveCourse::AddBarrier(const BarrierInformation& barrier) {
    const auto* box = barrier.GetComponent<engine::BoxCollider>();
    if (!box || box->isTrigger || !box->isActiveAndEnabled()) return;
    const engine::Bounds b = box->bounds();
    const glm::vec3 lo = b.min(), hi = b.max();
    // Tests the box's ends and not its centre, so a long train that reaches into the window from
    // either side still counts.
    if (hi.z < -kBehind || lo.z > ahead_) return;
    CourseSolid s;
    s.x0 = lo.x;
    s.x1 = hi.x;
    // World z -3 to 12 becomes course z 5 to 20.
    s.z0 = lo.z + kBehind;
    s.z1 = hi.z + kBehind;
    s.bottom = std::max(0.0f, lo.y);
    s.topNear = s.topFar = hi.y;
    // Ramps and tunnel roofs take no fall from their top; trains are crashed into head-on but
    // carry the hero on their roofs. Barriers and walls are only obstacles.
    s.walkable = barrier.typeBarrier == TypeBarrier::neverFall || barrier.typeFalling == TypeFalling::front;
    // A near top of 0 with the far top left at full height makes the solid slope up from the
    // street, and a bottom of 0 closes the space beneath it.
    if (barrier.typeBarrier == TypeBarrier::neverFall && IsRamp(*box->transform())) {
        s.bottom = 0.0f;
        if (kClimbRamps)
            s.topNear = 0.0f;
        else
            s.walkable = false;
    }
    const auto* mover = barrier.GetComponent<BarrierController>();
    if (mover && mover->startNow && mover->speedMove != 0.0f) {
        s.zPerRun = mover->speedMove * course_.zPerRun();
        // The start lies rangeRunObj before the near end, but never before the hero's own place:
        // with a range of 30, z0 at 50 gives 20, while z0 at 25 gives 8 and not -5.
        s.startRun = std::max(kBehind, s.z0 - Modules::rangeRunObj);
    }
    course_.AddSolid(s);
}

float LiveCourse::GroundUnder(float x, float y, float halfWidth, float sink) const {
    float top = 0.0f;
    for (const CourseSolid& s : course_.solids()) {
        if (!s.walkable || x + halfWidth <= s.x0 || x - halfWidth >= s.x1) continue;
        // Moving solids are taken where they are with the hero at kBehind, which is now.
        const float shift = s.Shift(kBehind);
        if (kBehind < s.z0 + shift || kBehind > s.z1 + shift) continue;
        const float t = s.TopAt(kBehind, kBehind);
        // A roof overhead must not count as ground: with feet at 3.0 and a sink of 0.3, a top at
        // 3.2 counts and one at 4.0 does not.
        if (t <= y + sink) top = std::max(top, t);
    }
    return top;
}

int LiveCourse::DropTouching(float x, float y, float height, float halfWidth, float halfDepth) {
    // The solids, rewards and length are saved first because Clear comes before the course is
    // filled again.
    keptSolids_.assign(course_.solids().begin(), course_.solids().end());
    keptRewards_.assign(course_.rewards().begin(), course_.rewards().end());
    const float length = course_.length();
    course_.Clear();
    course_.AddRunUp(length);
    int dropped = 0;
    for (const CourseSolid& s : keptSolids_) {
        const float lo = s.z0 + s.Shift(kBehind), hi = s.z1 + s.Shift(kBehind);
        // The 0.05 keeps a hero standing on a roof from counting as inside it: under a top of 3.0,
        // feet at 2.96 keep the solid and feet at 2.90 drop it.
        const bool inside = x + halfWidth > s.x0 && x - halfWidth < s.x1 && kBehind + halfDepth > lo &&
                            kBehind - halfDepth < hi && y + height > s.bottom &&
                            y < s.TopAt(kBehind, kBehind) - 0.05f;
        if (inside) {
            ++dropped;
            continue;
        }
        course_.AddSolid(s);
    }
    for (const CourseReward& r : keptRewards_) course_.AddReward(r);
    return dropped;
}

bool LiveCourse::Shown(const ItemInformation& item) const {
    // An item with no mesh set counts as shown.
    const engine::GameObject* mesh = item.meshShow.get();
    return !mesh || mesh->activeInHierarchy();
}

void LiveCourse::AddItem(const ItemInformation& item) {
    const int worth = Worth(item.typeItem);
    if (worth <= 0 || !Shown(item)) return;
    const auto* box = item.GetComponent<engine::BoxCollider>();
    if (!box || !box->isTrigger || !box->isActiveAndEnabled()) return;
    const engine::Bounds b = box->bounds();
    const glm::vec3 lo = b.min(), hi = b.max();
    if (b.center.z < -kBehind || b.center.z > ahead_) return;
    course_.AddReward({lo.x, hi.x, lo.y, hi.y, b.center.z + kBehind, worth});
    if (item.typeItem == TypeItems::coin || b.center.z < kTakenNear || b.center.z > kTakenFar) return;
    engine::GameObject* object = item.gameObject();
    // The same object is read again frame after frame, so it is matched by identity to be watched,
    // and later counted, only once.
    const bool known = std::any_of(watched_.begin(), watched_.end(),
                                   [object](const Watched& w) { return w.object.get() == object; });
    if (!known && watched_.size() < watched_.capacity())
        watched_.push_back({object, item.typeItem, b.center.z});
}

void LiveCourse::WatchTaken(std::array<int, kTypeItemsCount>& takenByKind) {
    for (size_t i = 0; i < watched_.size();) {
        Watched& w = watched_[i];
        const engine::GameObject* object = w.object.get();
        const auto* item = object ? object->GetComponent<ItemInformation>() : nullptr;
        const bool gone = !item || !object->activeInHierarchy() || !Shown(*item);
        // The position is refreshed only while the item is there, so a vanished one is judged by
        // where it was last seen.
        if (object && !gone) w.z = object->transform()->position().z;
        if (gone && w.z >= kTakenNear) ++takenByKind[static_cast<size_t>(w.kind)];
        // An item that slips past the hero is dropped uncounted. The last entry fills the hole and
        // `i` stays put, so that entry is looked at next.
        if (gone || w.z < kTakenNear) {
            watched_[i] = watched_.back();
            watched_.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace Korvane::Dashvale
