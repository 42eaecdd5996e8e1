/*
 * Reads the contact points Bullet holds after a step and works out which pairs of colliders began,
 * kept or stopped touching. Collect drives it: AddManifold copies the near points with their two
 * sides in id order, GroupPoints sorts them into one candidate per pair, and a merge walk compares
 * the candidates with the pairs touching after the call before. That touching list carries over
 * between calls, so Forget and Clear work by editing it. Enters index into the points, which hold
 * until the next Collect.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/detail/BulletCollider.h"
#include "engine/physics/detail/BulletVectors.h"

namespace engine {
namespace {

constexpr size_t kReserve = 256;

bool KeyLess(const ContactTracker::Pair& x, const ContactTracker::Pair& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}

}  // namespace

ContactTracker::ContactTracker() {
    // Room for four points per pair, the most a Bullet manifold keeps.
    points_.reserve(kReserve * 4);
    for (auto* list : {&candidates_, &current_, &previous_, &exits_, &enters_}) list->reserve(kReserve);
}

void ContactTracker::AddManifold(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        if (p.getDistance() > kStayDistance) continue;
        BulletCollider* c0 = BulletCollider::Of(m.getBody0(), p.m_index0);
        BulletCollider* c1 = BulletCollider::Of(m.getBody1(), p.m_index1);
        if (!c0 || !c1 || c0 == c1 || !c0->collider || !c1->collider) continue;
        bool inOrder = c0->id < c1->id;
        Point point;
        point.a = inOrder ? c0 : c1;
        point.b = inOrder ? c1 : c0;
        point.idA = point.a->id;
        point.idB = point.b->id;
        // std::sort may reorder equal keys, so the arrival number is kept to break ties.
        point.sequence = static_cast<uint32_t>(points_.size());
        point.distance = p.getDistance();
        point.onA = ToGlm(inOrder ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
        point.onB = ToGlm(inOrder ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
        // Bullet's normal points from its second body to its first, so it is negated when the
        // sides swap. With ids 9 and 4, the collider with id 4 becomes a and takes Bullet's
        // position on B.
        point.normalOnB = inOrder ? ToGlm(p.m_normalWorldOnB) : -ToGlm(p.m_normalWorldOnB);
        points_.push_back(point);
    }
}

// Points sorted by pair (keeping Bullet's order within a pair), then one entry per pair.
void ContactTracker::GroupPoints() {
    std::sort(points_.begin(), points_.end(), [](const Point& x, const Point& y) {
        if (x.idA != y.idA) return x.idA < y.idA;
        if (x.idB != y.idB) return x.idB < y.idB;
        return x.sequence < y.sequence;
    });
    for (size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        // Sorting has put a pair's points side by side, so only the last candidate can match.
        if (!candidates_.empty() && candidates_.back().idA == point.idA &&
            candidates_.back().idB == point.idB) {
            ++candidates_.back().count;
            continue;
        }
        Pair pair;
        pair.idA = point.idA;
        pair.idB = point.idB;
        pair.a = point.a;
        pair.b = point.b;
        pair.trigger = point.a->isTrigger || point.b->isTrigger;
        pair.first = static_cast<uint32_t>(i);
        pair.count = 1;
        candidates_.push_back(pair);
    }
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    points_.clear();
    candidates_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        AddManifold(*dispatcher.getManifoldByIndexInternal(i));
    GroupPoints();

    std::swap(previous_, current_);
    current_.clear();
    exits_.clear();
    enters_.clear();
    // Both lists are sorted by key: one merge walk finds what began, stayed and ended.
    size_t p = 0;
    for (const Pair& candidate : candidates_) {
        while (p < previous_.size() && KeyLess(previous_[p], candidate)) exits_.push_back(previous_[p++]);
        bool wasTouching = p < previous_.size() && !KeyLess(candidate, previous_[p]);
        float nearest = kStayDistance;
        for (uint32_t k = 0; k < candidate.count; ++k)
            nearest = std::min(nearest, points_[candidate.first + k].distance);
        // A gap of 0.004 keeps a pair that was touching but does not begin a new one; at -0.001
        // both count as touching.
        bool touching = nearest <= 0.0f || wasTouching;
        if (touching) {
            current_.push_back(candidate);
            if (!wasTouching) enters_.push_back(candidate);
        }
        if (wasTouching) ++p;
    }
    while (p < previous_.size()) exits_.push_back(previous_[p++]);
}

void ContactTracker::Forget(const BulletCollider* collider) {
    auto involves = [&](const Pair& pair) { return pair.a == collider || pair.b == collider; };
    // The next Collect swaps this list into previous_, so removing the pairs here is enough to
    // keep an exit from being reported.
    current_.erase(std::remove_if(current_.begin(), current_.end(), involves), current_.end());
}

void ContactTracker::Clear() {
    points_.clear();
    candidates_.clear();
    current_.clear();
    previous_.clear();
    exits_.clear();
    enters_.clear();
}

}  // namespace engine
